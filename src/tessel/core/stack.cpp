/*
 * Hands out variable-sized entries from a single malloc'd block, moving one top pointer down on a
 * push and back up on a pop or cut. Each header holds its entry's size, so a pop finds the next
 * older entry by adding that size to the address. A bottom entry pushed by stack_init ends this
 * chain and is the first barrier and frame. stack_init must succeed before a pop or an emptiness
 * test, since both read through top unchecked.
 */
#include "tessel/core/stack.h"

#include <cstdint>
#include <cstdlib>

#include "tessel/core/heap.h"
#include "tessel/core/schema.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

constexpr std::size_t kAlign = 8;

struct StackState {
  std::uint8_t* block = nullptr;
  std::uint8_t* end = nullptr;  // one past the highest aligned byte
  std::size_t size = 0;
  StackEntry* top = nullptr;
  std::size_t free = 0;
  StackEntry* bottom = nullptr;
  StackEntry* barrier = nullptr;
  StackEntry* frame = nullptr;
};

StackState stack_state;

StackState& st() { return stack_state; }

std::uint8_t* bytes(StackEntry* e) { return reinterpret_cast<std::uint8_t*>(e); }

// Counted from the full size, so unaligned tail bytes are included: size 100 puts end at 96, yet
// an empty block has 100 free.
void recompute_free() {
  StackState& s = st();
  s.free = s.size - static_cast<std::size_t>(s.end - bytes(s.top));
}

}  // namespace

int stack_error(int code) {
  switch (static_cast<StackError>(code)) {
    case StackError::init:
      return report_error("STACK", "Tessel stack cannot be initialized");
    case StackError::underflow:
      return report_error("STACK", "Tessel stack Underflow");
    case StackError::overflow:
      return report_error("STACK", "Tessel stack Overflow");
    case StackError::unknown_object:
      return report_error("STACK", "Tessel stack unknown object");
  }
  return report_error("STACK", "Tessel stack unknown error %d", code);
}

int stack_init(std::size_t size) {
  StackState& s = st();
  std::free(s.block);
  // Clearing the state before malloc means that a failure leaves block null, and stack_push then
  // refuses every entry.
  s = StackState{};
  s.block = static_cast<std::uint8_t*>(std::malloc(size));
  if (s.block == nullptr) return stack_error(static_cast<int>(StackError::init));
  s.size = size;
  s.end = s.block + size / kAlign * kAlign;
  s.top = reinterpret_cast<StackEntry*>(s.end);
  recompute_free();
  // stack_push returns the payload, which starts one header after the entry, hence the step back.
  s.bottom = static_cast<StackEntry*>(stack_push(StackTag::bottom, 0)) - 1;
  s.barrier = s.frame = s.bottom;
  return 1;
}

void stack_shutdown() {
  std::free(st().block);
  st() = StackState{};
}

void* stack_push(StackTag tag, std::size_t payload) {
  StackState& s = st();
  // Rounds up to 8 so that the next header stays aligned: 5 payload bytes and the 8-byte header
  // give 20 / 8 * 8 = 16.
  const std::size_t need = (sizeof(StackEntry) + payload + kAlign - 1) / kAlign * kAlign;
  if (s.block == nullptr || need > static_cast<std::size_t>(bytes(s.top) - s.block)) {
    stack_error(static_cast<int>(StackError::overflow));
    return nullptr;
  }
  s.top = reinterpret_cast<StackEntry*>(bytes(s.top) - need);
  s.free -= need;
  // Only a report: the entry is still made and its payload returned.
  if (s.free <= kStackReserve) stack_error(static_cast<int>(StackError::overflow));
  s.top->size = static_cast<std::uint32_t>(need);
  s.top->tag = tag;
  s.top->reserved = 0;
  return entry_payload(s.top);
}

StackEntry* stack_pop() {
  StackState& s = st();
  StackEntry* e = s.top;
  if (e->tag == StackTag::bottom) {
    stack_error(static_cast<int>(StackError::underflow));
    return nullptr;
  }
  if (static_cast<std::uint16_t>(e->tag) > static_cast<std::uint16_t>(StackTag::bottom)) {
    stack_error(static_cast<int>(StackError::unknown_object));
    return nullptr;
  }
  s.top = reinterpret_cast<StackEntry*>(bytes(e) + e->size);
  s.free += e->size;
  // The popped bytes are still intact, but the next push may overwrite them, so the caller must
  // use the entry before that.
  return e;
}

StackEntry* stack_top() { return st().top; }

void stack_cut() {
  StackState& s = st();
  // The chosen entry itself stays on the stack as the new top; newer ones are dropped without
  // being examined.
  s.top = s.barrier == s.bottom ? s.frame : s.barrier;
  recompute_free();
}

void set_stack_top(StackEntry* entry) {
  st().top = entry;
  recompute_free();
}

StackEntry* stack_top_entry(StackEntry* entry) {
  set_stack_top(entry);
  return entry;
}

int stack_is_empty() { return st().top->tag == StackTag::bottom ? 1 : 0; }
void set_cut_barrier(StackEntry* entry) { st().barrier = entry; }
StackEntry* get_cut_barrier() { return st().barrier; }
std::size_t stack_free_bytes() { return st().free; }
StackEntry* current_frame_entry() { return st().frame; }
void set_current_frame_entry(StackEntry* entry) { st().frame = entry; }

int memory_init() {
  if (!stack_init(kStackSize)) return 0;
  heap_shutdown();
  if (!heap_init(kHeapChunkSize)) return 0;
  // The stack holds only its bottom entry here, so a cut with no barrier set empties it.
  set_current_frame_entry(stack_top());
  set_inherent_widths();
  return 1;
}

}  // namespace korvan
