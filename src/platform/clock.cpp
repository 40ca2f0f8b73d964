/*
 * Reads time from the steady clock or from a stored driven value, chosen by one atomic flag;
 * switches go through retime_timers, which calls set_clock_state under the timers' lock.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>

#include "platform/clock_control.h"

namespace korvan::platform {
namespace {

struct ClockState {
  std::atomic<bool> driven{false};
  std::atomic<std::int64_t> driven_now{0};
};

constinit ClockState the_clock;

ClockState& clock() { return the_clock; }

}  // namespace

std::int64_t machine_ms() {
  auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count();
}

void set_clock_state(bool driven, std::int64_t driven_now_ms) {
  // The time is stored before the flag's release store, so a reader that acquires driven as true
  // also sees this time.
  clock().driven_now.store(driven_now_ms, std::memory_order_relaxed);
  clock().driven.store(driven, std::memory_order_release);
}

std::int64_t clock_ms() {
  if (clock().driven.load(std::memory_order_acquire)) {
    return clock().driven_now.load(std::memory_order_relaxed);
  }
  return machine_ms();
}

bool clock_is_driven() { return clock().driven.load(std::memory_order_acquire); }

void drive_clock(std::int64_t now_ms) { retime_timers(true, now_ms); }

void advance_clock(std::int64_t ms) {
  if (ms <= 0 || !clock_is_driven()) return;
  // fetch_add returns the old value, so ms is added again: 1000 advanced by 50 gives 1050.
  std::int64_t now = clock().driven_now.fetch_add(ms, std::memory_order_relaxed) + ms;
  post_due_ticks(now);
}

void release_clock() {
  if (clock_is_driven()) retime_timers(false, 0);
}

}  // namespace korvan::platform
