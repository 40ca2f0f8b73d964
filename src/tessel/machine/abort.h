// The abort flag and the one non-local exit of the rule program.
//
// An error report raises the abort flag (abort_on_error is the engine's error callback). From
// then on every backtrack returns -1, so each running procedure takes its failure exit, and each
// procedure's leave unwinds into its caller by throwing RuleAbort; the outermost procedure
// catches it and returns the flag, so the host never sees the exception. Operations that cannot
// go on after an error throw through rule_abort themselves.
#pragma once

namespace korvan {

// The only exception type of the rule run time. It carries nothing: the reason has been
// reported, and the abort flag is set.
struct RuleAbort {};

void set_abort();
void clear_abort();
int get_abort();

// Raises the abort flag and, while a rule procedure is active, throws RuleAbort to the innermost
// one. Outside every procedure there is nobody to unwind to: it then returns 1 (failure), so a
// caller can always write `return rule_abort();`.
int rule_abort();

// The engine's error callback: raises the abort flag. Both arguments are ignored.
void abort_on_error(const char* tag, const char* message);

}  // namespace korvan
