// Simple spelling: one small rule per letter. c and g soften before front vowels, "ph", "qu" and
// x have fixed readings, and e and o are open or closed by the letters after them. The word is
// stressed on its next-to-last syllable.
#include "rules/words/letters.h"
#include "rules/words/names_simple_rows.h"
#include "rules/words/names_skeleton.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

constexpr LetterRule q_rows[] = {
    {.letters = "qu", .phones = "/k w/"},
    {.letters = "q", .phones = "/k/"},
};
constexpr LetterRule s_rows[] = {
    {.letters = "sh", .phones = "/S/"},
    {.letters = "s", .phones = "/s/"},
};
constexpr NameLetterRow simple_consonants[] = {
    {'b', "/b/"},    {'d', "/d/"},    {'f', "/f/"},    {'h', "/h/"},  {'k', "/k/"},
    {'m', "/m/"},    {'r', "/r/"},    {'t', "/t/"},    {'v', "/v/"},  {'w', "/w/"},
    {'z', "/z/"},    {'c', simple_c}, {'g', simple_g}, {'j', "/J/"},  {'l', "/l/"},
    {'n', simple_n}, {'p', simple_p}, {'q', q_rows},   {'s', s_rows}, {'x', simple_x},
    {'y', simple_y},
};
constexpr NameLetterRow simple_vowels[] = {
    {'a', "/a/"}, {'e', simple_e}, {'i', "/i/"}, {'o', simple_o}, {'u', simple_u},
};

constexpr NameLetterSet simple_set{
    .consonants = simple_consonants,
    .vowels = simple_vowels,
    .merge_r_colored = true,
    .after_vowel = simple_silent_i,
};

// The endings after the i of "nation", "ancient", "ocean"-like spellings whose consonant turns
// palatal and takes the i with it.
constexpr LetterPattern kPalatalEnding = "(a$|ent|enc|on|ous|al|an)";

}  // namespace

int simple_letters() { return name_letters(simple_set); }

void simple_silent_i(SyncMark* l, SyncMark* r) {
  if (letter_right(l) != letter_value('i')) return;
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return;
  const bool silent = palatalize(l) == kDone && letters(l).left("[sct]") != nullptr &&
                      letters(r).right(kPalatalEnding) != nullptr;
  if (silent) erase(Stream::phone, span(l, r));
  proc.done(kDone);
}

int simple_letter_rules() {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (name_word_letters(simple_set) != kDone) return proc.done(kFailed);
  v.root_left = v.word_left.get();
  v.syllable_count = 0;
  mark_syllables(v.word_left, v.word_right);
  mark_nuclei();
  penult_stress();
  finish_name_word(false);
  return proc.done(kDone);
}

}  // namespace korvan
