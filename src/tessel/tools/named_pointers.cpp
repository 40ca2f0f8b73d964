/*
 * Turns slot numbers of the procedure or global table into names and pointer cells, and names back
 * into cells. Name and cell are fetched with the same two-byte slot reference, so they belong to
 * one slot.
 */
#include "tessel/tools/named_pointers.h"

#include <cstring>

#include "tessel/machine/frame.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_input.h"

namespace korvan {
namespace {

// A slot reference as var_slot_address and var_cell take it: the top bit picks the globals.
std::uint8_t high_byte(PointerScope scope, int slot) {
  // Six bits of the slot go into the high byte: slot 300 (0x12C) gives 0x01 and low byte 0x2C, or
  // 0x81 for the globals.
  const int high = (slot >> 8) & 0x3F;
  return static_cast<std::uint8_t>(scope == PointerScope::global ? high | 0x80 : high);
}

}  // namespace

int named_slot_count(PointerScope scope) {
  const MachineState& m = machine_state();
  const void* table = scope == PointerScope::global ? m.global_slots : m.descriptor;
  const auto* d = static_cast<const ProcedureDescriptor*>(table);
  // A missing table counts as zero slots, so loops over the slots simply do nothing.
  return d != nullptr && d->slots != nullptr ? d->slot_count : 0;
}

const char* named_slot_name(PointerScope scope, int slot) {
  if (named_slot_pointer(scope, slot) == nullptr) return nullptr;
  return var_slot_address(high_byte(scope, slot), static_cast<std::uint8_t>(slot & 0xFF), nullptr);
}

PointerVar* named_slot_pointer(PointerScope scope, int slot) {
  VarCell* cell = var_cell(high_byte(scope, slot), static_cast<std::uint8_t>(slot & 0xFF), nullptr);
  if (cell == nullptr || cell->tag != type_code(ValueType::mark)) return nullptr;
  return static_cast<PointerVar*>(cell);
}

PointerVar* find_named_pointer(PointerScope scope, const char* name) {
  const int n = named_slot_count(scope);
  for (int slot = 0; slot < n; ++slot) {
    const char* slot_name = named_slot_name(scope, slot);
    // The first match wins when two slots share a name.
    if (slot_name != nullptr && std::strcmp(slot_name, name) == 0) {
      return named_slot_pointer(scope, slot);
    }
  }
  return nullptr;
}

}  // namespace korvan
