/*
 * Wraps the run time's measuring, rescaling and mark edits for the duration stages, turning a
 * length that cannot be measured into 0 or kFailed and finding the marks at which a walk goes on.
 */
#include "rules/prosody/duration_rules.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {

std::int32_t ms_between(SyncMark* a, SyncMark* b) {
  const std::int32_t d = duration(a, b);
  return d == kNoDuration ? 0 : d;
}

int rescale(SyncMark* a, SyncMark* b, double total) {
  // An empty or untimed stretch has nothing to rescale; the run time would stop the sentence.
  if (a == nullptr || b == nullptr || a == b || duration(a, b) == kNoDuration) return kFailed;
  return set_duration(span(a, b), truncate_int(total));
}

// delete_left_sync takes its mark from the machine state, so m is stored there first and the old
// left is lost.
void leave_stream(SyncMark* m, Stream s) {
  machine_state().left = Position(m).timepoint();
  delete_left_sync(s);
}

SyncMark* gap_end_at(Stream s, SyncMark* m) {
  SyncMark* at = nearest_right(s, m);
  return at != nullptr ? gap_rightmost(s, at) : nullptr;
}

// Where an empty stretch follows m instead of a token, the step goes to the next mark.
SyncMark* step_over_token(Stream s, SyncMark* m, SyncMark* end) {
  Link next = right_link(m, s);
  m = next.is_token() ? next.token()->right : next.mark();
  while (m != nullptr && m != end && next_empty_mark(s, m) != nullptr) m = next_empty_mark(s, m);
  return m;
}

}  // namespace korvan
