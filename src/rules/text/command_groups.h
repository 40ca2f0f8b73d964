// The inline commands of the groups "e" (engine outputs and pacing), "v" (the voice) and "dbg"
// (synthesis switches for diagnosis).
#pragma once

#include "rules/text/command_word.h"
#include "tessel/notation/variables.h"

namespace korvan {

// The largest value a 16-bit field takes; numbers in commands and what is computed from them
// stop there, so a long number cannot wrap round to a negative field value.
inline constexpr int kFieldMax = 32767;
inline int clamp_to_field(double x) {
  if (x > kFieldMax) return kFieldMax;
  if (x < -kFieldMax + 1) return -kFieldMax + 1;  // -32767 is the GAP of an int field
  return static_cast<int>(x);                     // truncates toward zero
}

// True when w is a command of the three groups (and has acted); a "dbg" word always is.
bool engine_command(SyncMark* start, const CommandWord& w, Mark& end);

}  // namespace korvan
