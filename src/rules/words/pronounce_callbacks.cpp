// The word rules that dictionary entries call back into, handed to the dictionaries at start.
#include "dict/word_callbacks.h"
#include "rules/words/word_rules.h"

namespace korvan {

void install_word_callbacks() {
  WordCallbacks& c = word_callbacks();
  c.root_lookup = root_lookup;
  c.es_stem = es_stem;
  c.mark_suffix = mark_suffix;
  c.restore_y_stem = restore_y_stem;
  c.syllable_vowel = syllable_vowel;
  c.set_syllable_stress = set_syllable_stress;
  c.set_stress_weighted_skip = set_stress_weighted_skip;
  c.reduce_vowels = reduce_vowels;
  c.mark_nuclei = mark_nuclei;
  c.phone_stress = phone_stress;
}

}  // namespace korvan
