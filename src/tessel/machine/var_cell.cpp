/*
 * Resolves a two-byte variable reference to its cell, in the global table or in a rule frame's
 * slot table, and gives null when there is no such cell.
 */
#include "tessel/machine/frame.h"
#include "tessel/machine/typed_input.h"

namespace korvan {

VarCell* var_cell(std::uint8_t high, std::uint8_t low, const void* procedure) {
  const int reference = (high << 8) | low;
  // The low 14 bits are the entry: bytes 0x80, 0x05 select global cell 5.
  const int entry = reference & 0x3FFF;
  const MachineState& m = machine_state();
  const VarTable* table = nullptr;
  if ((reference & 0x8000) != 0) {
    table = static_cast<const VarTable*>(m.global_var_table);
  } else {
    const RuleFrame* frame = procedure == nullptr ? m.frame : frame_of_descriptor(procedure);
    if (frame == nullptr) return nullptr;
    table = static_cast<const VarTable*>(frame->slot_table);
  }
  if (table == nullptr || table->cells == nullptr || entry >= table->count) return nullptr;
  return table->cells[entry];
}

}  // namespace korvan
