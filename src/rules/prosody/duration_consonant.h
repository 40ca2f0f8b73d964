// What the consonant rules ask about the consonant being timed: P (phone_left..phone_right),
// the phone B before it, Q after it (across P's transition interval) and Q2 after Q.
#pragma once

#include "rules/prosody/duration_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {

struct Consonant {
  PhoneContext p, b, q, q2;
  SyncMark* r;  // phone_right

  static Consonant current();

  // A boundary of stream s at P's left edge (stepping left) or at R (stepping right).
  bool starts(Stream s) const { return p.starts(s); }
  bool ends(Stream s) const { return boundary_right(r, s); }
  bool word_initial() const { return starts(Stream::word); }
  // R..T is P's transition interval and the phone after T is the pause.
  bool before_pause() const;
  // P opens a syllable whose stress value is not 0.
  bool opens_stressed_syllable() const;
  // Stepping left from phone_left over empty marks reaches utterance_start.
  bool first_in_utterance() const;
  // The Ms token of P's transition interval := ms (no interval, nothing).
  void set_transition(int ms) const;
};

inline bool obstruent(const PhoneContext& x) { return x.is("{con}") && !x.is("{son}"); }

// A consonant rule: segment_duration := Duration(the current consonant), in ms.
template <double (*Duration)(const Consonant&)>
int timed_consonant() {
  Procedure proc;
  if (!proc) return kFailed;
  vars().segment_duration = Duration(Consonant::current());
  return proc.done(kDone);
}

}  // namespace korvan
