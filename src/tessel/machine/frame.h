// Procedure frames: entering and leaving a rule procedure.
//
// Every rule procedure runs in a frame. Entering saves the caller's machine state into the
// procedure's RuleFrame, pushes a frame entry on the tessel stack and opens a frame of the
// pointer stack; leaving cuts the tessel stack back below that entry (so a finished call leaves
// no choice points behind) and restores everything. While the abort flag is set, leaving an
// inner procedure throws RuleAbort into its caller; the outermost one returns the flag.
//
// A rule procedure written in C++ has this shape (run_procedure does it for a body):
//
//   int the_rule(PointerVar* from) {
//     return run_procedure([&] {
//       PointerVar at;  get_parm(at, from, -5);
//       LocalPointer end;
//       ...statements; return kRuleOk or kRuleFailed...
//     });
//   }
#pragma once

#include <cstdint>

#include "tessel/core/stack.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/machine/variables.h"

namespace korvan {

// What a rule procedure returns.
inline constexpr int kRuleOk = 0;
inline constexpr int kRuleFailed = 90;

// The caller's state, saved by vds_enter in the callee's activation.
struct RuleFrame {
  const void* descriptor = nullptr;
  const void* slot_table = nullptr;  // a VarTable; left unset by compiled procedures
  std::uint16_t slot_flags = 0;
  std::int32_t label = 0;
  std::int32_t aux_label = 0;
  std::uint8_t trail = 0;
  StackEntry* frame_entry = nullptr;
  StackEntry* stack_top = nullptr;
  StackEntry* cut_barrier = nullptr;
  std::uint8_t boundary_count = 0;
  RuleFrame* caller = nullptr;  // the caller's own frame, for frame_of_descriptor
  StreamMaps* maps = nullptr;   // the caller's boundary maps
  MatchCursor cursor;
  Timepoint left;
  Timepoint right;
  std::uint8_t compare = 0;
  std::int8_t value_top = -1;
};

// Enters a procedure: clears the pending label, saves the state into frame, pushes the frame
// entry, installs maps (all entered flags cleared) as the boundary maps. 0, or 1 when frame is
// null or the pointer stack is full.
int vds_enter(RuleFrame* frame, StreamMaps* maps);

// Leaves the innermost procedure: closes its pointer-stack frame, cuts the tessel stack to its
// frame entry and restores the caller's state. Outermost: returns the abort flag. Otherwise,
// while the flag is set, unwinds into the caller through rule_abort (1 when no procedure is left
// to catch it); else returns 0, or 1 when the pointer stack underflowed. The argument is unused.
int vds_leave(int code = 0);

// Copies the caller's variable param into local as type (-5 pointer, registered on the pointer
// stack; -4 float; -3 int), converting int and float, or reading the selected field of a token
// variable (whose selector is then reset). 0, or 1 ("Internal error getting parm", tag "ERROR")
// for any other pairing or when the pointer stack is full.
int get_parm(VarCell& local, VarCell* param, std::int16_t type);

// A procedure's table of named variable slots (each a NUL-terminated text), read only by the
// chart printer and the saved-tessel writer. Compiled procedures carry none.
struct ProcedureDescriptor {
  const char* const* slots = nullptr;
  int slot_count = 0;
};

// A table of variable cells, as var_cell (typed_input.h) reads it.
struct VarTable {
  VarCell* const* cells = nullptr;
  int count = 0;
};

// The address of a named variable slot, for the chart printer: slot ((ref1 << 8) & 0x3FFF) |
// ref2, in the global slot area when bit 7 of ref1 is set, else in the slot table of the
// descriptor (the current procedure's when null). Null when there is no such slot.
const char* var_slot_address(std::uint8_t ref1, std::uint8_t ref2, const void* descriptor);
// The global slot area (empty until set).
void set_global_slots(const ProcedureDescriptor* slots);

// The RuleFrame of the caller of the innermost active procedure that runs under descriptor;
// null when none does.
RuleFrame* frame_of_descriptor(const void* descriptor);

// A procedure activation: its saved frame and its boundary maps. Entered by the constructor;
// leave() must be called once, outside any try block that catches RuleAbort for this same
// procedure, since it may throw into the caller. If the object dies without leave() (an
// exception passing through), the caller's state is restored without throwing.
class ProcedureFrame {
 public:
  ProcedureFrame();
  ~ProcedureFrame();
  ProcedureFrame(const ProcedureFrame&) = delete;
  ProcedureFrame& operator=(const ProcedureFrame&) = delete;

  bool entered() const { return entered_; }
  // Leaves with the body's result: kRuleOk when it succeeded and nothing is wrong, else
  // kRuleFailed. Throws RuleAbort into the caller while the abort flag is set, unless this is
  // the outermost procedure.
  int leave(int body_result);

 private:
  RuleFrame saved_;
  StreamMaps maps_;
  bool entered_ = false;
  bool active_ = false;
};

// Runs body (a callable returning kRuleOk or nonzero) as a rule procedure. An abort inside it
// makes the procedure fail; leaving then unwinds further as described above.
template <class Body>
int run_procedure(Body&& body) {
  ProcedureFrame frame;
  int result = kRuleFailed;
  if (frame.entered()) {
    try {
      result = body();
    } catch (const RuleAbort&) {
      result = kRuleFailed;
    }
  }
  return frame.leave(result);
}

}  // namespace korvan
