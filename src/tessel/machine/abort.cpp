/*
 * Keeps one abort flag in the machine state; rule_abort sets it before throwing, so whoever
 * catches RuleAbort finds it raised.
 */
#include "tessel/machine/abort.h"

#include "tessel/machine/state.h"

namespace korvan {

void set_abort() { machine_state().abort = 1; }
void clear_abort() { machine_state().abort = 0; }
int get_abort() { return machine_state().abort; }

int rule_abort() {
  set_abort();
  if (machine_state().depth > 0) throw RuleAbort{};
  return 1;
}

void abort_on_error(const char* /*tag*/, const char* /*message*/) { set_abort(); }

}  // namespace korvan
