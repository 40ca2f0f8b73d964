/*
 * Follows the links of one stream from a mark: token searches cross the empty steps up to the
 * first token, while gap tests stay within them.
 */
#include "tessel/notation/walk.h"

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"

namespace korvan {

Token* first_token_right(Stream s, SyncMark* m, const SyncMark* end) {
  // Testing end before the link makes a walk with m == end empty, even if a token follows.
  while (m != nullptr && m != end && is_defined(m, s)) {
    Link l = right_link(m, s);
    if (l.is_token()) return l.token();
    m = l.mark();
  }
  return nullptr;
}

TokenAt token_left(Stream s, SyncMark* m) {
  while (m != nullptr && is_defined(m, s)) {
    Link l = left_link(m, s);
    if (l.is_token()) return {l.token(), s};
    m = l.mark();
  }
  return {nullptr, s};
}

namespace {

bool gap_has(Stream s, const SyncMark* m, Stream b, bool rightwards) {
  while (m != nullptr) {
    // b is tested before s, so a mark defined in b but not in s still counts.
    if (is_defined(m, b)) return true;
    if (!is_defined(m, s)) return false;
    // A link to a token yields no mark, which ends the loop: the gap stops there.
    m = (rightwards ? right_link(m, s) : left_link(m, s)).mark();
  }
  return false;
}

SyncMark* nearest(Stream s, SyncMark* m, Side side) {
  if (m == nullptr || is_defined(m, s)) return m;
  return sync_neighbour(side, true, m, s).mark();
}

}  // namespace

SyncMark* nearest_left(Stream s, SyncMark* m) { return nearest(s, m, Side::left); }
SyncMark* nearest_right(Stream s, SyncMark* m) { return nearest(s, m, Side::right); }
SyncMark* gap_leftmost(Stream s, SyncMark* m) { return gap_start(m, s); }
SyncMark* gap_rightmost(Stream s, SyncMark* m) { return gap_end(m, s); }

bool gap_right_has(Stream s, const SyncMark* m, Stream b) { return gap_has(s, m, b, true); }
bool gap_left_has(Stream s, const SyncMark* m, Stream b) { return gap_has(s, m, b, false); }

}  // namespace korvan
