// The named pointer variables that the saved tessel file and the command file write out and
// bind again: the running procedure's named slots and the global slot area's, each slot i naming
// cell i of its variable table. A slot whose cell is not a pointer variable is no pointer.
#pragma once

#include "tessel/machine/variables.h"

namespace korvan {

enum class PointerScope : bool { procedure, global };

int named_slot_count(PointerScope scope);
// The slot's name and its pointer cell; null when the slot has no name or is no pointer.
const char* named_slot_name(PointerScope scope, int slot);
PointerVar* named_slot_pointer(PointerScope scope, int slot);
// The pointer variable of that name (exact match), or null.
PointerVar* find_named_pointer(PointerScope scope, const char* name);

}  // namespace korvan
