// The payloads of the machine's entries on the tessel stack (tags in tessel/core/stack.h).
#pragma once

#include <cstdint>

#include "tessel/core/stack.h"
#include "tessel/machine/timepoint.h"

namespace korvan {

struct LabelEntry {  // ChoicePoint and RetryPoint
  std::int32_t label;
};

struct BarrierEntry {  // BarrierSave
  StackEntry* previous;
};

// UndoRecord: the header, then `length` saved bytes. Typed input uses the same entry for each
// value it has read, with address null and the value's bytes.
struct UndoHeader {
  void* address;
  std::int16_t type;
  std::int16_t length;
};

inline std::uint8_t* undo_bytes(UndoHeader* h) { return reinterpret_cast<std::uint8_t*>(h + 1); }

void push_label_entry(StackTag tag, std::int32_t label);
void push_cursor_save();
void push_simple(StackTag tag);
// Pushes an undo record of length bytes taken from address (or from bytes when given).
void push_undo(void* address, std::int16_t type, int length, const void* bytes = nullptr);

}  // namespace korvan
