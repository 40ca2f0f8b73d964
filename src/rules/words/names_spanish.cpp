// Names in Spanish spelling: h is silent, j is /h/, "ll" before a vowel /y/, c and g soften
// before front vowels, and the vowels keep fixed values. A word ending in a vowel, n or s is
// stressed on its next-to-last syllable (jose), any other on its last (ruiz); a word of one
// syllable is a particle (de, del, la, las, los, el) and a function word, or else stressed.
#include "rules/words/names_simple_rows.h"
#include "rules/words/names_skeleton.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

// The h of "ch" is met by the c rule first.
constexpr LetterRule spanish_h[] = {
    {.letters = "h"},
};
constexpr LetterRule spanish_l[] = {
    {.letters = "ll", .after = "{vow}", .phones = "/y/"},  // llosa
    {.letters = "l", .phones = "/l/"},
};
// The u of "que" and "qui" is silent and the vowel after it keeps its own rule (quintana); a q
// anywhere else is /k w/ or /k/, as in the simple spelling.
constexpr LetterRule spanish_q[] = {
    {.letters = "qu", .after = "[ei]", .phones = "/k/"},
    {.letters = "qu", .phones = "/k w/"},
    {.letters = "q", .phones = "/k/"},
};
constexpr LetterRule spanish_i[] = {
    {.letters = "i", .after = "{~vow}{~vow}", .phones = "/I/"},
    {.letters = "i", .phones = "/i/"},
};

// t, v, w and z have the sounds a Spanish reader gives them: v is /b/ (vargas) and z /s/
// (gonzalez).
constexpr NameLetterRow spanish_consonants[] = {
    {'b', "/b/"},     {'d', "/d/"},    {'f', "/f/"},    {'k', "/k/"},     {'m', "/m/"},
    {'s', "/s/"},     {'c', simple_c}, {'g', simple_g}, {'h', spanish_h}, {'j', "/h/"},
    {'l', spanish_l}, {'n', simple_n}, {'p', simple_p}, {'q', spanish_q}, {'r', "/r/"},
    {'t', "/t/"},     {'v', "/b/"},    {'w', "/w/"},    {'x', simple_x},  {'y', simple_y},
    {'z', "/s/"},
};
constexpr NameLetterRow spanish_vowels[] = {
    {'a', "/a/"}, {'e', simple_e}, {'i', spanish_i}, {'o', simple_o}, {'u', simple_u},
};

constexpr NameLetterSet spanish_set{
    .consonants = spanish_consonants,
    .vowels = spanish_vowels,
    .merge_r_colored = true,
    .after_vowel = simple_silent_i,
};

constexpr LetterPattern kParticles[] = {"el$", "la$", "los$", "las$", "del$", "de$"};

bool is_particle() {
  for (const LetterPattern& p : kParticles) {
    if (letters_from(vars().word_left).right(p) != nullptr) return true;
  }
  return false;
}

int spanish_particles() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (is_particle()) {
    return proc.done(
        set(Stream::word, Field::word_function, span(v.word_left, v.word_right), Function::funct));
  }
  return proc.done(single_syllable_stress());
}

}  // namespace

int spanish_letters() { return name_letters(spanish_set); }

int spanish_name_rules() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (name_word_letters(spanish_set) != kDone) return proc.done(kFailed);
  v.root_left = v.word_left.get();
  v.syllable_count = 0;
  mark_syllables(v.word_left, v.word_right);
  mark_nuclei();
  const bool one_syllable = v.syllable_count == 1;
  if (one_syllable) {
    spanish_particles();
  } else if (word_ends_in("{vow}") || word_ends_in("[ns]")) {
    penult_stress();
  } else {
    final_stress();
  }
  finish_name_word(one_syllable);
  return proc.done(kDone);
}

}  // namespace korvan
