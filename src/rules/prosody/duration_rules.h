// The procedures and questions that the duration stages share among themselves.
//
// Every procedure is a rule procedure (kDone when it held, kFailed otherwise); callers ignore
// most results. The current phone is phone_left..phone_right, its transition interval ends at
// phone_time_mark. Single-threaded, like the rule run time.
#pragma once

#include <cstdint>

#include "rules/prosody/prosody.h"
#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/rules.h"
#include "tessel/notation/walk.h"

namespace korvan {

// The transition duration (ms) after the current phone, from its right neighbour; may mark the
// phone's transition as aspirated or voiced.
int phone_duration(int& dur);
// The aspiration interval of an /h/ between from and to.
int h_aspiration_interval(SyncMark* from, SyncMark* to);
// The user's duration adjustment applied to d (ms); a result below 3 ms is reported and left.
int adjust_duration(double& d);

// The consonant rules: each sets segment_duration for the current phone, and some the length of
// its transition interval.
int consonant_duration_p();
int consonant_duration_t();
int consonant_duration_k();
int consonant_duration_b();
int consonant_duration_d();
int consonant_duration_g();
int consonant_duration_F();
int consonant_duration_w();
int consonant_duration_y();
int consonant_duration_l();
int consonant_duration_r();
int consonant_duration_f();
int consonant_duration_v();
int consonant_duration_s();
int consonant_duration_z();
int consonant_duration_S();
int consonant_duration_Z();
int consonant_duration_T();
int consonant_duration_D();
int consonant_duration_n();
int consonant_duration_m();
int consonant_duration_G();
int consonant_duration_glottal();
// Phrase-initial and short phones made longer; no stage calls it.
int phrase_end_duration();

// The phone classes that the duration tables keep asking about.
inline bool voiceless_stop(const PhoneContext& x) { return x.is("{stop}") && x.is("{~voic}"); }
inline bool stop_fric_nasal(const PhoneContext& x) {
  return x.is("{stop}") || x.is("{fric}") || x.is("{nas}");
}

// A mark of stream b lies in the phone-stream gap at m, stepping right (left) from m.
inline bool boundary_right(const SyncMark* m, Stream b) {
  return gap_right_has(Stream::phone, m, b);
}
inline bool boundary_left(const SyncMark* m, Stream b) { return gap_left_has(Stream::phone, m, b); }

// The milliseconds of Ms from a to b; 0 when they cannot be measured.
std::int32_t ms_between(SyncMark* a, SyncMark* b);
// Rescales the Ms tokens from a to b to total ms; kFailed when the range holds none.
int rescale(SyncMark* a, SyncMark* b, double total);
// m leaves stream s (the tokens beside it merge, as the run time allows); aborts when refused.
void leave_stream(SyncMark* m, Stream s);
// The mark of s at m, or the nearest one right of it, taken to the right end of its gap there.
SyncMark* gap_end_at(Stream s, SyncMark* m);
// From m over the token of s right of it and the empty marks after that, stopping at end: the
// step of the walks over a group's phones or nuclei.
SyncMark* step_over_token(Stream s, SyncMark* m, SyncMark* end);

}  // namespace korvan
