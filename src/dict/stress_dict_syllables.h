// Syllables of a root as the stress dictionaries name them, found in the syllable stream: the
// vowel syllable (the one holding the nearest vowel left of the root's end), the syllables one
// and two to its left, and the first syllables after the root's start.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/notation/variables.h"

namespace korvan {

struct SyllableSpan {
  SyncMark* left = nullptr;
  SyncMark* right = nullptr;
  explicit operator bool() const { return left != nullptr && right != nullptr; }
};

// The syllable of the nearest vowel left of r; empty when there is none.
SyllableSpan root_vowel_syllable(SyncMark* r);
// The syllable that ends where s begins, steps times; s itself when one is missing.
SyllableSpan syllables_left_of(SyllableSpan s, int steps);
// The n-th syllable right of m (n from 1); empty when there is none.
SyllableSpan syllable_after(SyncMark* m, int n);

// The syllable's stress := v, replacing the token there; kFailed for an empty span.
int write_stress(SyllableSpan s, int v);
// The word rules' placement of v on s and alternating stress leftwards to root_left.
int place_stress(SyllableSpan s, int v);
int place_stress_weighted(SyllableSpan s, int v);

}  // namespace korvan
