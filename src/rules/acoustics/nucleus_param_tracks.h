// Small track edits shared by the nucleus, voice-source, default and scaling passes.
//
// They work on the tessel as the rule procedures leave it and keep no state. Single-threaded,
// like the rule run time.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"
#include "tessel/notation/places.h"

namespace korvan {

// One token of an enumerated stream (an `acoust_nuc` anuc) over the range; kDone or kFailed.
int write_symbol(Stream s, const Range& r, std::uint8_t value);

// Whether s holds no token over a..b: from a, taken leftwards to the nearest mark of s, only
// empty steps lead to b taken rightwards into s.
bool holds_no_token(Stream s, SyncMark* a, SyncMark* b);

// A value as a track token keeps it: truncated toward zero, and held at the 16-bit limits
// rather than wrapped, so that a scaled F0 or bandwidth never turns negative.
std::int16_t track_value(double v);

// The rightmost mark of the gap of s at the nearest mark of s at or left (right) of m; null
// when s has none there.
SyncMark* gap_end_left_of(Stream s, SyncMark* m);
SyncMark* gap_end_right_of(Stream s, SyncMark* m);

// Whether two places name distinct marks: a range between them can be formed.
inline bool distinct(const SyncMark* a, const SyncMark* b) {
  return a != nullptr && b != nullptr && a != b;
}

// The int value of a track or time token, and the same written in place.
int token_int(const Token* t);
void set_token_int(Token* t, int value);

// Every defined token of s from the gap at or left of a to the gap at or right of b gets
// value := fn(value), held to 16 bits.
template <class Fn>
void rewrite_tokens(Stream s, SyncMark* a, SyncMark* b, Fn fn) {
  SyncMark* from = gap_end_left_of(s, a);
  SyncMark* to = gap_end_right_of(s, b);
  if (from == nullptr || to == nullptr) return;
  for (SyncMark* m = from; m != to && m != nullptr;) {
    Link l = right_link(m, s);
    if (Token* t = l.token()) {
      if (token_int(t) != kGapInt) set_token_int(t, track_value(fn(token_int(t))));
      m = t->right;
    } else {
      m = l.mark();
    }
  }
}

}  // namespace korvan
