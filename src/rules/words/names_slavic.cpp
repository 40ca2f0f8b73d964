// Names in a Slavic spelling: "cz", "tsch" and "tch" are /C/, "sch" /S/, "rz" /r/, w is /v/, j
// before a vowel /y/, o is always open, and e or y after k is /i/ (kowalski). A word ending in
// r, n or "ey" is stressed on its last syllable (ivan, andrey), any other on the one before
// (dvorak).
#include "rules/words/names_skeleton.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

constexpr LetterRule slavic_c[] = {
    {.letters = "cz", .phones = "/C/"},
    {.letters = "c", .before = "vi", .phones = "/C/"},  // ivanovic
    {.letters = "ch", .before = "{vow}", .phones = "/C/"},
    {.letters = "ch", .taken_before = "t", .phones = "/C/"},  // the t of "tch" is taken too
    {.letters = "c", .before = "{vow}", .after = "{vow}", .phones = "/C/"},
    {.letters = "c", .phones = "/k/"},
};
constexpr LetterRule slavic_j[] = {
    {.letters = "j", .after = "{vow}", .phones = "/y/"},
    {.letters = "j", .phones = "/Z/"},
};
constexpr LetterRule slavic_q[] = {
    {.letters = "qu", .phones = "/k w/"},
    {.letters = "q", .phones = "/k/"},
};
constexpr LetterRule slavic_r[] = {
    {.letters = "rz", .phones = "/r/"},
    {.letters = "r", .phones = "/r/"},
};
constexpr LetterRule slavic_s[] = {
    {.letters = "sch", .phones = "/S/"},
    {.letters = "sh", .phones = "/S/"},
    {.letters = "s", .phones = "/s/"},
};
constexpr LetterRule slavic_t[] = {
    {.letters = "tsh", .phones = "/C/"},
    {.letters = "tsch", .phones = "/C/"},
    {.letters = "t", .phones = "/t/"},
};
constexpr LetterRule slavic_y[] = {
    {.letters = "y", .before = "k", .phones = "/i/"},  // -sky
    {.letters = "y", .phones = "/y/"},
};

constexpr LetterRule slavic_e[] = {
    {.letters = "e", .before = "k", .phones = "/i/"},
    {.letters = "e", .phones = "/e/"},
};
constexpr LetterRule slavic_i[] = {
    {.letters = "i", .before = "v", .phones = "/I/"},
    {.letters = "i", .phones = "/i/"},
};

// w is /v/ wherever it stands (walesa, pawel), not only before a consonant.
constexpr NameLetterRow slavic_consonants[] = {
    {'b', "/b/"},    {'d', "/d/"},    {'f', "/f/"},    {'g', "/g/"},    {'h', "/h/"},
    {'k', "/k/"},    {'l', "/l/"},    {'m', "/m/"},    {'n', "/n/"},    {'p', "/p/"},
    {'v', "/v/"},    {'z', "/z/"},    {'x', "/k s/"},  {'w', "/v/"},    {'c', slavic_c},
    {'j', slavic_j}, {'q', slavic_q}, {'r', slavic_r}, {'s', slavic_s}, {'t', slavic_t},
    {'y', slavic_y},
};
constexpr NameLetterRow slavic_vowels[] = {
    {'a', "/a/"}, {'e', slavic_e}, {'i', slavic_i}, {'o', "/c/"}, {'u', "/u/"},
};

constexpr NameLetterSet slavic_set{
    .consonants = slavic_consonants,
    .vowels = slavic_vowels,
    .merge_r_colored = true,
};

}  // namespace

int slavic_letters() { return name_letters(slavic_set); }

int slavic_name_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (name_word_letters(slavic_set) != kDone) return proc.done(kFailed);
  v.root_left = v.word_left.get();
  v.syllable_count = 0;
  mark_syllables(v.word_left, v.word_right);
  mark_nuclei();
  if (word_ends_in("[rn]") || word_ends_in("ey")) {
    final_stress();
  } else {
    penult_stress();
  }
  finish_name_word(false);
  return proc.done(kDone);
}

}  // namespace korvan
