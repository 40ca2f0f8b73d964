#include "tessel/io/timer_table.h"

#include <array>

#include "platform/timers.h"

namespace korvan {
namespace {

struct TimerSlot {
  TimerCallback callback = nullptr;  // null: a free slot
  void* data = nullptr;
  platform::TimerId id = 0;  // 0 while the timer does not run
  std::int16_t interval = 0;
};

struct TimerTable {
  std::array<TimerSlot, kTimerSlots> slots{};
};

constinit TimerTable the_timer_table;

TimerTable& table() { return the_timer_table; }

TimerSlot* slot_at(int slot) {
  if (slot < 0 || slot >= kTimerSlots) return nullptr;
  return &table().slots[static_cast<std::size_t>(slot)];
}

// Runs at every tick of any of the table's timers.
void timer_proc(platform::TimerId id, std::int64_t /*now_ms*/) {
  for (TimerSlot& slot : table().slots) {
    if (slot.id != id || slot.callback == nullptr) continue;
    int keep = slot.callback(slot.data, 0);
    // The callback may have stopped or restarted its own timer.
    if (keep == 0 && slot.id == id) {
      platform::kill_timer(id);
      slot.id = 0;
    }
    return;
  }
}

}  // namespace

int timer_start(TimerCallback callback, std::int16_t ms, void* data) {
  if (callback == nullptr) return kNoTimerSlot;
  for (int i = 0; i < kTimerSlots; ++i) {
    TimerSlot& slot = *slot_at(i);
    if (slot.callback != nullptr) continue;
    slot.data = data;
    slot.id = platform::set_timer(ms, timer_proc);
    if (slot.id == 0) return kNoTimerSlot;
    slot.callback = callback;
    slot.interval = ms;
    return i;
  }
  return kNoTimerSlot;
}

int timer_stop(int slot_index) {
  TimerSlot* slot = slot_at(slot_index);
  if (slot == nullptr || slot->callback == nullptr) return kNoTimerSlot;
  if (slot->id != 0) {
    // The timer is stopped before its last call, so the callback cannot see it tick again.
    platform::kill_timer(slot->id);
    slot->id = 0;
    slot->callback(slot->data, 1);
    // A callback that restarted its timer while being stopped must not leave it ticking.
    if (slot->id != 0) platform::kill_timer(slot->id);
  }
  *slot = TimerSlot{};
  return kNoTimerSlot;
}

int timer_restart(int slot_index) {
  TimerSlot* slot = slot_at(slot_index);
  if (slot == nullptr || slot->callback == nullptr) return 0;
  if (slot->id != 0) return 1;
  slot->id = platform::set_timer(slot->interval, timer_proc);
  return slot->id != 0 ? 1 : 0;
}

void timer_reset() {
  for (TimerSlot& slot : table().slots) {
    if (slot.id != 0) platform::kill_timer(slot.id);
    slot = TimerSlot{};
  }
}

}  // namespace korvan
