// Names read as a romanisation: "q" and "x" are /C/ and /S/, "hs" and "sh" /S/, "zh" /J/, "ao"
// and "au" /W/, "eo" /H/, "eu" /X/; a vowel before a final m or n is lax. The word is stressed
// on its last syllable (beijing: /b e/ unstressed, /J I G/ stressed).
#include "rules/words/names_skeleton.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

constexpr LetterRule romanized_c[] = {
    {.letters = "ch(h|)", .phones = "/C/"},  // chen, chhen
    {.letters = "c", .phones = "/k/"},
};
constexpr LetterRule romanized_h[] = {
    {.letters = "hs", .phones = "/S/"},  // hsu
    {.letters = "h", .phones = "/h/"},
};
constexpr LetterRule romanized_n[] = {
    {.letters = "ng", .after = "!{vow}", .phones = "/G/"},  // deng; but nga
    {.letters = "n", .phones = "/n/"},
};
constexpr LetterRule romanized_s[] = {
    {.letters = "sh", .phones = "/S/"},
    {.letters = "s", .phones = "/s/"},
};
constexpr LetterRule romanized_t[] = {
    {.letters = "t", .after = "z", .phones = "/d/"},  // tzu: the z keeps its own rule
    {.letters = "t", .phones = "/t/"},
};
constexpr LetterRule romanized_z[] = {
    {.letters = "zh", .phones = "/J/"},
    {.letters = "z", .phones = "/z/"},
};

constexpr LetterRule romanized_a[] = {
    {.letters = "a[ou]", .phones = "/W/"},  // mao
    {.letters = "ai", .phones = "/Y/"},
    {.letters = "ah", .after = "!{vow}", .phones = "/a/"},
    {.letters = "a", .phones = "/a/"},
};
constexpr LetterRule romanized_e[] = {
    {.letters = "ei", .phones = "/e/"},  // beijing
    {.letters = "ee", .phones = "/i/"},
    {.letters = "eo", .phones = "/H/"},  // seoul
    {.letters = "eu", .phones = "/X/"},
    {.letters = "ew", .after = "!{vow}", .phones = "/u/"},
    {.letters = "e", .after = "[mn]!{vow}", .phones = "/E/"},  // deng
    {.letters = "eh", .after = "!{vow}", .phones = "/E/"},
    {.letters = "e", .phones = "/e/"},
};
constexpr LetterRule romanized_i[] = {
    {.letters = "ii", .phones = "/i/"},
    {.letters = "i", .after = "[mn]!{vow}", .phones = "/I/"},
    {.letters = "ih", .after = "!{vow}", .phones = "/I/"},
    {.letters = "i", .before = "(ch|zh|sh)", .after = "{vow}", .phones = "/i/"},
    {.letters = "i", .before = "([mnpbtdc]|[kgfh])", .after = "{vow}", .phones = "/y/"},  // tian
    {.letters = "i", .phones = "/i/"},
};
constexpr LetterRule romanized_o[] = {
    {.letters = "oo", .phones = "/u/"},
    {.letters = "ou", .phones = "/o/"},
    {.letters = "ow", .after = "!{vow}", .phones = "/W/"},
    {.letters = "oy", .after = "!{vow}", .phones = "/O/"},
    {.letters = "oi", .phones = "/O/"},
    {.letters = "o", .after = "[mn]!{vow}", .phones = "/c/"},
    {.letters = "oh", .after = "!{vow}", .phones = "/o/"},
    {.letters = "o", .phones = "/o/"},
};
constexpr LetterRule romanized_u[] = {
    {.letters = "u", .after = "[mn]!{vow}", .phones = "/U/"},
    {.letters = "uh", .after = "!{vow}", .phones = "/U/"},
    {.letters = "u", .before = "([mnpbtdc]|[kgfsxh]|[jqz])", .after = "{vow}", .phones = "/w/"},
    {.letters = "u", .phones = "/u/"},
};

// f is a plain /f/ here too (feng, fu), as in the other sets.
constexpr NameLetterRow romanized_consonants[] = {
    {'b', "/b/"},       {'d', "/d/"}, {'f', "/f/"},       {'g', "/g/"},       {'k', "/k/"},
    {'l', "/l/"},       {'m', "/m/"}, {'p', "/p/"},       {'r', "/r/"},       {'v', "/v/"},
    {'w', "/w/"},       {'y', "/y/"}, {'c', romanized_c}, {'h', romanized_h}, {'j', "/J/"},
    {'n', romanized_n}, {'q', "/C/"}, {'s', romanized_s}, {'t', romanized_t}, {'x', "/S/"},
    {'z', romanized_z},
};
constexpr NameLetterRow romanized_vowels[] = {
    {'a', romanized_a}, {'e', romanized_e}, {'i', romanized_i},
    {'o', romanized_o}, {'u', romanized_u},
};

constexpr NameLetterSet romanized_letters{
    .consonants = romanized_consonants,
    .vowels = romanized_vowels,
    .gap_left_of_previous = true,
};

}  // namespace

int romanized_name_letters() { return name_letters(romanized_letters); }

int romanized_name_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (name_word_letters(romanized_letters) != kDone) return proc.done(kFailed);
  v.root_left = v.word_left.get();
  mark_syllables(v.word_left, v.word_right);
  mark_nuclei();
  if (syllable_tokens_in_word() == 1) {
    single_syllable_stress();
  } else {
    romanized_name_stress();
  }
  finish_name_word(false);
  return proc.done(kDone);
}

}  // namespace korvan
