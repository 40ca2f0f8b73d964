/*
 * Finds marks of one stream around places given in another, and reads and writes the 16-bit value
 * inside a token, so that a pass can loop over a track and edit its tokens in place.
 */
#include "rules/acoustics/nucleus_param_tracks.h"

#include <cmath>
#include <cstring>

#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/walk.h"

namespace korvan {

int write_symbol(Stream s, const Range& r, std::uint8_t value) {
  // insert_string is handed no places, so both ends of the range go into the machine state first.
  machine_state().left = r.left.timepoint();
  machine_state().right = r.right.timepoint();
  return rule_result(insert_string(s, Bytes(&value, 1), r.mode));
}

bool holds_no_token(Stream s, SyncMark* a, SyncMark* b) {
  if (a == nullptr || b == nullptr) return false;
  SyncMark* m = nearest_left(s, a);
  SyncMark* end = nearest_right(s, b);
  // Two places that meet at one mark of s give false, not true.
  if (m == nullptr || end == nullptr || m == end) return false;
  while (m != end) {
    Link l = right_link(m, s);
    if (!l.is_mark()) return false;
    m = l.mark();
  }
  return true;
}

std::int16_t track_value(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 32767.0) return 32767;
  if (v <= -32766.0) return -32766;  // -32767 is GAP
  return static_cast<std::int16_t>(v);
}

SyncMark* gap_end_left_of(Stream s, SyncMark* m) {
  SyncMark* n = nearest_left(s, m);
  return n != nullptr ? gap_rightmost(s, n) : nullptr;
}

SyncMark* gap_end_right_of(Stream s, SyncMark* m) {
  SyncMark* n = nearest_right(s, m);
  return n != nullptr ? gap_rightmost(s, n) : nullptr;
}

int token_int(const Token* t) {
  std::int16_t v = 0;
  std::memcpy(&v, token_data(t), sizeof v);
  return v;
}

void set_token_int(Token* t, int value) {
  // The cast keeps only the low 16 bits: 40000 would be stored as -25536, so scaled values go
  // through track_value first.
  const auto v = static_cast<std::int16_t>(value);
  std::memcpy(token_data(t), &v, sizeof v);
}

}  // namespace korvan
