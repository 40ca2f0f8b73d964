// What the vowel and sonorant target rules say of a phone and write into the formant targets.
//
//   f2(1760, 2000);                         // onset 1760 Hz, offset 2000 Hz
//   f3(2520);                               // onset only; the offset stays as it was
//   if (p.next() == 'r' && next_in(p, Stream::morph)) ...
#pragma once

#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {

inline void f1(int onset) { vars().f1_onset = onset; }
inline void f1(int onset, int offset) {
  vars().f1_onset = onset;
  vars().f1_offset = offset;
}
inline void f2(int onset) { vars().f2_onset = onset; }
inline void f2(int onset, int offset) {
  vars().f2_onset = onset;
  vars().f2_offset = offset;
}
inline void f3(int onset) { vars().f3_onset = onset; }
inline void f3(int onset, int offset) {
  vars().f3_onset = onset;
  vars().f3_offset = offset;
}

// Onsets of F1, F2 (and F3) in one row.
inline void onsets(int f1_hz, int f2_hz) {
  f1(f1_hz);
  f2(f2_hz);
}
inline void onsets(int f1_hz, int f2_hz, int f3_hz) {
  onsets(f1_hz, f2_hz);
  f3(f3_hz);
}

// The next (previous) phone is reached without a mark of stream b between: same word, syllable
// or morph.
inline bool next_in(const PhoneContext& p, Stream b) { return p.next() && !p.ends(b); }
inline bool previous_in(const PhoneContext& p, Stream b) { return p.previous() && !p.starts(b); }

// The phone lasts less than n ms (an unmeasured phone counts as 0 ms).
inline bool shorter_than(const PhoneContext& p, int n) {
  const std::int32_t d = duration(p.left(), p.right());
  return (d == kNoDuration ? 0 : d) < n;
}

inline bool alveolar_or_palatal(const PhoneContext& p) { return p.is("{alv}") || p.is("{pal}"); }

}  // namespace korvan
