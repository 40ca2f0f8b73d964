// The procedures of other folders and other parts of word pronunciation that the word driver and
// the morphology call, in one table: the dictionaries, the letter rules, syllables, stress and the
// name rule sets. The driver reaches each through this table, so a test can put a small fake in
// place of a dictionary or a stage and watch what the morphology does with its answer.
//
// An entry that is null fails, like a stage that is not there. One table, owned by
// pronounce_steps.cpp; reset_pronounce_steps puts back the library's own entries.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"
#include "tessel/notation/procedure.h"

namespace korvan {

struct PronounceSteps {
  // Dictionaries: kDone on a hit whose entry applied, kFailed (nothing changed) on a miss.
  int (*lookup_functwords)(SyncMark* left, SyncMark* right);
  int (*lookup_words)(PointerVar& left, SyncMark* right);
  int (*lookup_roots1)(PointerVar& left, SyncMark* right);
  int (*lookup_roots2)(PointerVar& left, SyncMark* right);
  int (*lookup_pnames)(PointerVar& left, SyncMark* right);
  int (*lookup_prod_prefixes)(SyncMark* left, SyncMark* right);
  int (*lookup_ess_suffix)(SyncMark* left, SyncMark* right);
  int (*lookup_suffixes)(SyncMark* left, SyncMark* right, int mode);
  int (*split_compound)();
  int (*split_compound_by_sets)();
  // The user dictionary in a slot: 0 after replacing the letters by the entry, 1 on a miss.
  int (*userdict_lookup)(IntVar* slot, PointerVar* left, PointerVar* right);

  // The stages of one word after its morphs.
  int (*reduce_function_word)();
  int (*letter_to_sound)();
  int (*syllabify)();
  int (*spr_stress)();
  int (*assign_stress)();
  int (*run_phone_split)();

  // The whole-word letter rule sets.
  int (*spanish_name_rules)();
  int (*romanized_name_rules)();
  int (*slavic_name_rules)();
  int (*simple_letter_rules)();
};

PronounceSteps& pronounce_steps();
void reset_pronounce_steps();

// Runs an entry; kFailed for one that is null.
template <class Fn, class... Args>
int run_step(Fn* fn, Args&&... args) {
  return fn != nullptr ? fn(static_cast<Args&&>(args)...) : kFailed;
}

}  // namespace korvan
