// The state of the rule machine: one instance, reached through machine_state().
//
// It holds what a procedure call saves and restores (statement labels, cursor, LEFT and RIGHT,
// trail flag, compare result, value-stack top, boundary streams), the abort flag, the pending
// label, the pointer stack, the value stack and the global variable table. The backtracking
// entries themselves live on the tessel stack of tessel/core (stack.h), which also keeps the cut
// barrier and the current frame entry. Single-threaded: a host call that arrives while rules run
// may only raise the abort flag.
#pragma once

#include <array>
#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/machine/timepoint.h"
#include "tessel/machine/variables.h"

namespace korvan {

// Size of each boundary map: one entry per stream and a spare one.
inline constexpr int kStreamMapSize = kStreamCount + 1;
// The stream-to-local entry of a stream that is no boundary stream (and the dummy entered flag).
inline constexpr std::uint8_t kNoBoundary = kStreamCount;

// The boundary streams of one procedure activation (see set_boundary_streams in cursor.h).
struct StreamMaps {
  static constexpr std::array<std::uint8_t, kStreamMapSize> no_boundaries() {
    std::array<std::uint8_t, kStreamMapSize> a{};
    a.fill(kNoBoundary);
    return a;
  }
  std::array<std::uint8_t, kStreamMapSize> to_local = no_boundaries();  // stream -> list index
  std::array<std::uint8_t, kStreamMapSize> list{};                      // local index -> stream
  std::array<std::uint8_t, kStreamMapSize> entered{};  // local index -> just entered here
  void clear() {
    to_local = no_boundaries();
    list.fill(0);
    entered.fill(0);
  }
};

// One value of the value stack: an 8-byte value area and its type.
struct StackedValue {
  alignas(8) std::uint8_t bytes[8] = {};
  std::int16_t type = 0;
};
inline constexpr int kValueStackDepth = 5;

struct RuleFrame;

struct MachineState {
  std::int32_t label = 0;      // where the current statement continues when it fails
  std::int32_t aux_label = 0;  // stored by the loops, consulted by nobody
  MatchCursor cursor;
  Timepoint left;
  Timepoint right;
  std::uint8_t trail = 0;                  // variable writes save the old bytes first
  const void* descriptor = nullptr;        // procedure descriptor; compiled procedures set none
  const void* global_slots = nullptr;      // the global slot area of the chart printer
  const void* global_var_table = nullptr;  // the global variable-pointer table (a VarTable)
  std::uint8_t compare = 0;                // 0 equal, 1 greater or different, 255 less
  std::int8_t value_top = -1;
  std::uint8_t boundary_count = 0;
  StreamMaps* maps = nullptr;  // the running procedure's; null means top_maps
  std::int16_t pending = 0;    // taken by the next dispatch instead of backtracking
  std::int16_t abort = 0;
  int depth = 0;               // active procedures: rule_abort throws only when one can catch
  RuleFrame* frame = nullptr;  // the innermost active procedure's saved state
  StreamMaps top_maps;
  std::array<StackedValue, kValueStackDepth> values{};
  PtrStack ptrs;
  GlobalVars globals;
  // The two generation-default flag bytes that reset_rule_state clears.
  std::uint8_t generation_defaults[2] = {};
};

MachineState& machine_state();

// The running procedure's boundary maps.
inline StreamMaps& stream_maps() {
  MachineState& m = machine_state();
  return m.maps != nullptr ? *m.maps : m.top_maps;
}

// Puts the machine back to its start: no frames, cursor reset, LEFT and RIGHT cleared, value
// stack empty, flags clear. The global table keeps its registered cells. For start-up and tests.
void reset_machine_state();

// Fills the machine's members of the core's hook record (pointer redirection, cursor reset,
// variable slots and cells), keeping the others. Start-up calls it once, after registering
// abort_on_error as the error callback.
void install_machine_hooks();

// Start and restart of the rule program: no boundary streams, tessel_start := ^left and
// tessel_end := ^right around a tessel reset with initial tokens, the generation-default flags
// cleared, every global TokenVar emptied. 1, or 0 when the tessel reset fails.
int reset_rule_state();

}  // namespace korvan
