// The formant targets of the phone being treated: each phone's rules set them in vars() (Hz,
// -1 = not set) and formant_tracks turns them into F1 .. F5 tokens.
//
//   f2(1760, 2000);  // onset 1760 Hz, offset 2000 Hz
//   f3(2520);        // onset only; the offset stays as it was
#pragma once

#include "tessel/notation/rules.h"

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
inline void f4(int onset, int offset) {
  vars().f4_onset = onset;
  vars().f4_offset = offset;
}
inline void f5(int onset, int offset) {
  vars().f5_onset = onset;
  vars().f5_offset = offset;
}

// All ten targets not set, as the rules of each phone expect them.
inline void reset_formant_targets() {
  RuleVars& v = vars();
  for (Int* t : {&v.f1_onset, &v.f1_offset, &v.f2_onset, &v.f2_offset, &v.f3_onset, &v.f3_offset,
                 &v.f4_onset, &v.f4_offset, &v.f5_onset, &v.f5_offset}) {
    *t = -1;
  }
}

// onset_transition_end := the end of the phone's first Ms token, offset_transition_start := the
// start of its last; each keeps its value when its token cannot be crossed.
inline void bind_transition_ends() {
  RuleVars& v = vars();
  if (TokenAt first = token_right(Stream::Ms, v.phone_left)) v.onset_transition_end = first.right();
  if (TokenAt last = token_left(Stream::Ms, v.phone_right)) v.offset_transition_start = last.left();
}

}  // namespace korvan
