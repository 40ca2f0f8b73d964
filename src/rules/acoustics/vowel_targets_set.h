// What the vowel and sonorant target rules say of a phone, and the rows they write into the
// formant targets (formant_targets.h).
//
//   onsets(780, 1200, 2550);  // F1, F2 and F3 onsets
//   if (p.next() == 'r' && next_in(p, Stream::morph)) ...
#pragma once

#include "rules/acoustics/formant_targets.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {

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
