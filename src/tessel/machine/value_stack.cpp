/*
 * Keeps the machine's value stack: a push copies a value into the next slot, and a pop hands out a
 * reference to the slot it has just released.
 */
#include <cstring>

#include "tessel/io/error.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_value.h"
#include "tessel/machine/value_ops.h"

namespace korvan {

// A value beyond the fifth has no room: it is reported and dropped rather than written past the
// stack.
int value_push(const TypedRef& ref) {
  MachineState& m = machine_state();
  // value_top is the index of the top value and is negative when the stack is empty, so depth - 1
  // means full.
  if (m.value_top >= kValueStackDepth - 1) {
    report_error("MEM", "Value stack overflow");
    return 1;
  }
  StackedValue& v = m.values[++m.value_top];
  v.type = ref.type;
  // Zeroed first, so a null ref.value leaves a zero value, not the slot's previous bytes.
  std::memset(v.bytes, 0, sizeof v.bytes);
  const int n = ref.type >= type_code(ValueType::real) && ref.type < 0 ? value_size(ref.type) : 0;
  if (ref.value != nullptr && n > 0) std::memcpy(v.bytes, ref.value, n);
  return 0;
}

int value_pop(TypedRef* ref) {
  MachineState& m = machine_state();
  if (m.value_top < 0) {
    report_error("MEM", "Value stack underflow");
    StackedValue& spare = m.values[0];
    std::memset(spare.bytes, 0, sizeof spare.bytes);
    *ref = TypedRef{spare.bytes, type_code(ValueType::integer), 0};
    return 1;
  }
  StackedValue& v = m.values[m.value_top--];
  *ref = TypedRef{v.bytes, v.type, 0};
  return 0;
}

}  // namespace korvan
