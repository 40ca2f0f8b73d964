// The glue around the rule program: its start, a standalone entry, the normal exit of every
// procedure, the hooks the rules call, and the range-duration built-in.
#pragma once

#include "tessel/core/schema.h"
#include "tessel/machine/variables.h"
#include "tessel/time/runtime_start.h"

namespace korvan {

// What the run time keeps of the program's arguments: their count less one and the second
// entry (none when there are fewer than two).
struct RuntimeArguments {
  int count = 0;
  const char* first = nullptr;
};
RuntimeArguments& runtime_arguments();

// Keeps the arguments, brings the run time up (init_runtime) and resets the rule state.
// 1, or 0 when the start-up failed. The engine's start calls it once.
int rule_program_start(int argc, const char* const* argv,
                       DictionaryLoader load_dictionaries = nullptr);

// The standalone entry of a rule program: the same start (1 when it fails), the top-level
// procedure main_rules (none: nothing runs), the end hook; 0. The engine never calls it.
int rule_program_main(int argc, const char* const* argv, const char* const* envp,
                      int (*main_rules)() = nullptr, DictionaryLoader load_dictionaries = nullptr);

// The last call of every rule procedure on its way out (vds_leave on the success path).
int proc_return();

// Called on the failure exit of a procedure that a rule statement makes fail.
void fail_hook();
// Called by the sentence pipeline when its two trace switches are both on.
void trace_hook();
// Receives a command line from the inline commands.
void command_hook(const char* command, const char* arg);

// End the process with status 0 and 5. The engine never calls them.
[[noreturn]] void exit_ok();
[[noreturn]] void exit_error();

// var := the duration from LEFT to RIGHT in time stream s (both evaluated as time points; on a
// shared instant LEFT takes its last mark and RIGHT its first), 0 when it cannot be measured.
// An int variable holds at most 32767 ms and is kept within its range. Aborts when LEFT or
// RIGHT cannot be evaluated. 0.
int range_duration(Stream s, VarCell* var);

}  // namespace korvan
