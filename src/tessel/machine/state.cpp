/*
 * Holds the one rule-machine instance, resets it and ties it to the tessel core. The installed
 * hooks let the core reach this machine's pointers, cursor and variables. Restarting a rule
 * program clears the boundary streams and default flags, then resets the core.
 */
#include "tessel/machine/state.h"

#include "tessel/core/edit.h"
#include "tessel/core/hooks.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/typed_input.h"

namespace korvan {

namespace {
constinit MachineState machine;
}  // namespace

MachineState& machine_state() { return machine; }

void reset_machine_state() {
  // The copy must be taken before the assignment below, which wipes the whole instance.
  GlobalVars globals = machine.globals;
  machine = MachineState{};
  machine.globals = globals;
  machine.top_maps.clear();
}

void install_machine_hooks() {
  TesselHooks hooks = tessel_hooks();
  hooks.redirect_pointers = ptr_stack_redirect;
  hooks.cursor_reset = cursor_reset;
  hooks.var_slot_address = var_slot_address;
  hooks.var_cell = [](std::uint8_t high, std::uint8_t low, const void* procedure) -> void* {
    return var_cell(high, low, procedure);
  };
  set_tessel_hooks(hooks);
}

namespace {
void set_tessel_ends() {
  const TesselState& tessel = tessel_state();
  if (machine.globals.tessel_start != nullptr) machine.globals.tessel_start->mark = tessel.left;
  if (machine.globals.tessel_end != nullptr) machine.globals.tessel_end->mark = tessel.right;
}
}  // namespace

int reset_rule_state() {
  machine.boundary_count = 0;
  stream_maps().clear();
  set_tessel_ends();
  machine.generation_defaults[0] = 0;
  machine.generation_defaults[1] = 0;
  if (tessel_reset(true) == 0) return 0;
  // The reset may have replaced the end marks, so both pointers are read again. On failure this is
  // skipped, yet the boundary maps and flags are already cleared.
  set_tessel_ends();
  reset_global_token_vars();
  return 1;
}

}  // namespace korvan
