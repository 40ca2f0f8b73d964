/*
 * Starts a rule program and gives its rules their exit, hooks and range measurement. Both entries
 * go through start, which fills the one shared argument record, brings the run time up and resets
 * the rule state only once that has succeeded. The hooks do nothing here, while range_duration
 * works on the LEFT and RIGHT held in the machine state.
 */
#include "tessel/time/glue.h"

#include <algorithm>
#include <cstdlib>

#include "tessel/machine/abort.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_value.h"
#include "tessel/time/duration.h"
#include "tessel/time/time_expr.h"

namespace korvan {
namespace {

RuntimeArguments the_arguments;

int start(int argc, const char* const* argv, DictionaryLoader load_dictionaries) {
  the_arguments = {argc - 1, argc >= 2 ? argv[1] : nullptr};
  if (!init_runtime(the_arguments.count, &the_arguments.first, load_dictionaries)) return 0;
  reset_rule_state();
  return 1;
}

// The duration as the variable's type holds it: a float takes it whole, an int as much of it as
// 16 bits hold (never the int GAP).
void store_duration(VarCell* var, std::int32_t ms) {
  const TypedRef dst = var_ref(var);
  if (dst.type == type_code(ValueType::real)) {
    double value = ms;
    assign_value(dst, TypedRef{&value, type_code(ValueType::real), 0});
    return;
  }
  // The clamp comes before the narrowing cast, so 40000 ms is stored as 32767 and -40000 as -32766
  // instead of wrapping round.
  std::int16_t value = static_cast<std::int16_t>(std::clamp<std::int32_t>(ms, -32766, 32767));
  assign_value(dst, TypedRef{&value, type_code(ValueType::integer), 0});
}

}  // namespace

RuntimeArguments& runtime_arguments() { return the_arguments; }

int rule_program_start(int argc, const char* const* argv, DictionaryLoader load_dictionaries) {
  return start(argc, argv, load_dictionaries);
}

int rule_program_main(int argc, const char* const* argv, const char* const* envp,
                      int (*main_rules)(), DictionaryLoader load_dictionaries) {
  (void)envp;
  if (!start(argc, argv, load_dictionaries)) return 1;
  reset_rule_state();
  if (main_rules) main_rules();
  runtime_end_hook(0);
  return 0;
}

int proc_return() { return vds_leave(0); }

void fail_hook() {}
void trace_hook() {}
void command_hook(const char* command, const char* arg) {
  (void)command;
  (void)arg;
}

void exit_ok() { std::exit(0); }
void exit_error() { std::exit(5); }

int range_duration(Stream s, VarCell* var) {
  MachineState& m = machine_state();
  // RIGHT is not evaluated once LEFT has failed; the selector is reset on this path too.
  if (!timeexpr::vtimept_tv(m.left, false) || !timeexpr::vtimept_tv(m.right, true)) {
    reset_selector(var);
    return rule_abort();
  }
  const std::int32_t ms = dur(m.left, m.right, s);
  // kNoDuration is the smallest 32-bit integer; unreplaced, it would reach an int variable as
  // -32766.
  store_duration(var, ms == kNoDuration ? 0 : ms);
  reset_selector(var);
  return 0;
}

}  // namespace korvan
