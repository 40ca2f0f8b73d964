// Calls from the tessel core up into the layers above it.
//
// The core stands below the rule machine, the time layer and the logical files, yet a few of its
// operations must reach them: freeing a sync mark redirects the pointer variables that held it,
// a reset puts the scan cursor back, projection with order checking asks for the order of two
// marks, and the chart's variable references are looked up in the rule frames. The upper
// layers fill this record once at start-up with set_tessel_hooks. A null hook does nothing (and
// `precedes` falls back on the core's own uncached order walk).
#pragma once

#include <cstdint>

namespace korvan {

struct SyncMark;

struct TesselHooks {
  // Every pointer variable holding old_mark now holds new_mark (null: none). Called when a mark
  // is freed by a deletion or dissolved by a merge.
  void (*redirect_pointers)(SyncMark* old_mark, SyncMark* new_mark) = nullptr;
  // Puts the scan cursor back to no mark, stream 0, rightwards, fresh.
  void (*cursor_reset)() = nullptr;
  // 1 when a lies strictly before b, else 0.
  int (*precedes)(SyncMark* a, SyncMark* b) = nullptr;
  // The address of a named variable slot (ref1, ref2 and a procedure descriptor, null for the
  // current procedure), or null; the slot holds a NUL-terminated text.
  const char* (*var_slot_address)(std::uint8_t ref1, std::uint8_t ref2,
                                  const void* descriptor) = nullptr;
  // The cell of a variable reference (high byte, low byte, procedure; null for the current one),
  // or null; the cell holds a pointer.
  void* (*var_cell)(std::uint8_t high, std::uint8_t low, const void* procedure) = nullptr;
};

// Replaces the whole record (so a test can clear it with TesselHooks{}).
void set_tessel_hooks(const TesselHooks& hooks);
const TesselHooks& tessel_hooks();

}  // namespace korvan
