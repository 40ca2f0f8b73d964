/*
 * Builds and owns the single table of step functions through which word pronunciation calls the
 * dictionaries and later stages; the same builder gives its starting value and its reset value.
 */
#include "rules/words/pronounce_steps.h"

#include "dict/user_dict.h"
#include "dict/word_dicts.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

constexpr PronounceSteps library_steps() {
  // The braces null every entry, so one left unassigned below makes run_step return kFailed
  // instead of calling through garbage.
  PronounceSteps s{};
  s.lookup_functwords = lookup_functwords;
  s.lookup_words = lookup_words;
  s.lookup_roots1 = lookup_roots1;
  s.lookup_roots2 = lookup_roots2;
  s.lookup_pnames = lookup_pnames;
  s.lookup_prod_prefixes = lookup_prod_prefixes;
  s.lookup_ess_suffix = lookup_ess_suffix;
  s.lookup_suffixes = lookup_suffixes;
  s.split_compound = split_compound;
  s.split_compound_by_sets = split_compound_by_sets;
  s.userdict_lookup = userdict_lookup_builtin;
  s.reduce_function_word = reduce_function_word;
  s.letter_to_sound = letter_to_sound;
  s.syllabify = syllabify;
  s.spr_stress = spr_stress;
  s.assign_stress = assign_stress;
  s.run_phone_split = run_phone_split;
  s.spanish_name_rules = spanish_name_rules;
  s.romanized_name_rules = romanized_name_rules;
  s.slavic_name_rules = slavic_name_rules;
  s.simple_letter_rules = simple_letter_rules;
  return s;
}

// Filled at compile time, so even another file's static initialiser finds it ready; not const, so
// entries can be swapped.
constinit PronounceSteps the_steps = library_steps();

}  // namespace

PronounceSteps& pronounce_steps() { return the_steps; }

// Assigns in place, so references already taken from pronounce_steps() stay valid and see the
// restored entries.
void reset_pronounce_steps() { the_steps = library_steps(); }

}  // namespace korvan
