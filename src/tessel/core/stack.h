// The tessel stack: one 32000-byte block, growing downwards, holding the tagged backtracking
// entries of the running rule procedures.
//
// Each entry is a header (its tag and size) followed by the pusher's payload. A push that leaves
// 1024 bytes or fewer reports "Tessel stack Overflow"; the reserve leaves room for the entries
// pushed while the error unwinds, and a push that would not fit in the block at all is refused
// (null) instead of being written outside it. Single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvan {

inline constexpr std::size_t kStackSize = 32000;
inline constexpr std::size_t kStackReserve = 1024;

enum class StackTag : std::uint16_t {
  choice_point = 0,
  cursor_save = 1,
  undo_record = 2,
  retry_point = 3,
  not_start = 4,
  barrier_save = 5,
  not_end = 6,
  frame = 7,
  bottom = 8,
};

struct StackEntry {
  std::uint32_t size;  // header and payload, a multiple of 8
  StackTag tag;
  std::uint16_t reserved;
};

inline void* entry_payload(StackEntry* e) { return e + 1; }

// 1, or 0 ("Tessel stack cannot be initialized") when the block cannot be obtained.
int stack_init(std::size_t size);
// Pushes an entry with room for payload bytes; returns the payload (8-aligned) or null.
void* stack_push(StackTag tag, std::size_t payload);
// The top entry, which is then popped; null (reported) on StackBottom or an unknown tag.
StackEntry* stack_pop();
// The most recent entry.
StackEntry* stack_top();
// Back to the cut barrier, or to the current frame entry when the barrier is the bottom entry.
void stack_cut();
void set_stack_top(StackEntry* entry);
StackEntry* stack_top_entry(StackEntry* entry);
int stack_is_empty();
void set_cut_barrier(StackEntry* entry);
StackEntry* get_cut_barrier();
std::size_t stack_free_bytes();
// The entry of the innermost procedure frame, kept here for stack_cut.
StackEntry* current_frame_entry();
void set_current_frame_entry(StackEntry* entry);
// Frees the block, for tests.
void stack_shutdown();

// Reports a stack failure by number (StackError; any other number is "unknown"). Returns 0.
enum class StackError { init = 1, underflow = 2, overflow = 3, unknown_object = 4 };
int stack_error(int code);

// Start-up: the stack, the heap and the schema's inherent widths. 0 on failure.
int memory_init();

}  // namespace korvan
