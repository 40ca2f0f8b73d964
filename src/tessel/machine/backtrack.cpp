// Backtracking pops entries until a choice point says where to resume. On the way it restores
// the cursor (CursorSave), variable bytes (UndoRecord) and the cut barrier (BarrierSave); a
// RetryPoint resumes at its label when the cursor can move on by one sync mark. skip counts the
// negations and once regions being passed: while it is above 0, choice and retry points are
// passed over.
#include <cstring>

#include "tessel/io/error.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/stack_entries.h"
#include "tessel/machine/state.h"
#include "tessel/machine/statements.h"

namespace korvan {

std::int32_t backtrack(int skip) {
  MachineState& m = machine_state();
  if (m.abort != 0) return -1;
  if (m.pending != 0) {
    const std::int32_t label = m.pending;
    m.pending = 0;
    return label;
  }
  for (;;) {
    StackEntry* e = stack_top();
    if (e == nullptr) return -1;
    switch (e->tag) {
      case StackTag::frame:
        report_error("BACKTRACK", "VDS_FRM unexpected");
        return -1;
      case StackTag::bottom:
        report_error("BACKTRACK", "Invalid tag on stack");
        return -1;
      default:
        break;
    }
    stack_pop();
    void* payload = entry_payload(e);
    switch (e->tag) {
      case StackTag::choice_point:
        if (skip == 0) return static_cast<LabelEntry*>(payload)->label;
        break;
      case StackTag::cursor_save:
        m.cursor = *static_cast<MatchCursor*>(payload);
        break;
      case StackTag::undo_record: {
        auto* h = static_cast<UndoHeader*>(payload);
        if (h->address != nullptr) std::memcpy(h->address, undo_bytes(h), h->length);
        break;
      }
      case StackTag::retry_point:
        if (skip == 0 && retry_step() != 0) return static_cast<LabelEntry*>(payload)->label;
        break;
      case StackTag::not_start:
        if (skip > 0) --skip;
        break;
      case StackTag::barrier_save:
        set_cut_barrier(static_cast<BarrierEntry*>(payload)->previous);
        break;
      case StackTag::not_end:
        ++skip;
        break;
      default:
        report_error("BACKTRACK", "Invalid tag on stack");
        return -1;
    }
  }
}

}  // namespace korvan
