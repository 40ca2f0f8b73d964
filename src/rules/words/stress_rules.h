// The syllable and stress procedures that only the word rules call among themselves.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"

namespace korvan {

// The mark where the syllable of the vowel right of v starts; consonants are read leftwards no
// further than `bound`.
SyncMark* find_onset(SyncMark* v, SyncMark* bound);

// Stress of the current word's prefixes.
int prefix_stress();
// kDone when the syllable that ends at `end` is heavy, kFailed when it is light.
int syllable_weight(SyncMark* end);
// The main stress of the current root by its suffixes and ending; group_end is the mark after
// the root and the suffixes straight after it.
int suffix_stress(SyncMark* group_end);
int suffix_stress_more(SyncMark* ending, SyncMark* start, SyncMark* end);
// Secondary stresses, stress-bearing suffixes and the initial clash of the current root.
int stress_adjust();

// One syllable token of the value between the marks; nothing calls it.
int insert_syllable_value(int value, SyncMark* start, SyncMark* end);
// The second syllable of the current root gets 1; nothing calls it.
int insert_primary_syllable(SyncMark* mark);

}  // namespace korvan
