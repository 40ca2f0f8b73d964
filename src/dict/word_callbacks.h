// The word rules that the dictionary procedures call back into: a stress entry writes stress
// with the word rules' placement procedures, a frequent word ends with their nuclei and phone
// stress, a compound looks its halves up as roots. The dictionaries stand below the word rules,
// so the word rules hand these in (install_word_callbacks of rules/words) when the engine
// starts; until then every call fails and changes nothing.
//
// In/out marks are PointerVar&, so a rule may pass a local Mark or a global of vars().
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"
#include "tessel/notation/procedure.h"

namespace korvan {

struct WordCallbacks {
  int (*root_lookup)(PointerVar& left, SyncMark* right) = nullptr;
  int (*es_stem)() = nullptr;
  int (*mark_suffix)(PointerVar& end) = nullptr;
  int (*restore_y_stem)(SyncMark* p) = nullptr;
  int (*syllable_vowel)(SyncMark* p, PointerVar& a, PointerVar& b) = nullptr;
  int (*set_syllable_stress)(int value, SyncMark* a, SyncMark* b) = nullptr;
  int (*set_stress_weighted_skip)(int value, SyncMark* a, SyncMark* b) = nullptr;
  int (*reduce_vowels)() = nullptr;
  int (*mark_nuclei)() = nullptr;
  int (*phone_stress)() = nullptr;
};

// The one table; single-threaded like the rule run time.
WordCallbacks& word_callbacks();

// Calls a callback; kFailed for one that is not installed.
template <class Fn, class... Args>
int call_back(Fn* fn, Args&&... args) {
  return fn != nullptr ? fn(static_cast<Args&&>(args)...) : kFailed;
}

}  // namespace korvan
