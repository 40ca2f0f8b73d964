// Durations and intonation, as the sentence pipeline runs them per word group.
//
// Every one is a rule procedure: kDone when it held, kFailed otherwise; the pipeline ignores
// the results. Single-threaded, like the rule run time.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// Durations: the transition interval and duration of every phone of group_left..group_right,
// consonant durations, then the nucleus durations.
int assign_durations();
int consonant_durations();
int nucleus_durations();
// total := the milliseconds of speech the words from..to are expected to take; every word
// there carries its estimate in wrddur.
int estimate_word_durations(double* total, SyncMark* from, SyncMark* to);
// Called with the left mark of every phone whose duration is about to be laid; does nothing.
int duration_hook(SyncMark* m);
// Lays segment_duration, after the user's adjustment, over the current phone
// (phone_left..phone_right) as three Ms tokens: 0, the duration, 0. The consonant rules of the
// acoustics use it for the consonants that the duration stage leaves untimed.
int set_phone_duration();

// Intonation: the F0 targets of the phrase around the group, or of the whole sentence when it
// is one group.
int phrase_intonation();
int phrase_intonation_all();

}  // namespace korvan
