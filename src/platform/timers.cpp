// Timers are a small fixed table guarded by one lock, shared by the engine's thread (which starts
// and kills timers and receives their ticks) and one watcher thread (which sleeps until the next
// timer falls due on the machine's clock). When a timer falls due its next due time moves on by
// its interval and, unless its last tick is still waiting in the message queue, a tick message
// carrying its id is posted. Ids only grow, so a tick left waiting by a killed timer can never be
// taken for another timer's.
#include "platform/timers.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/clock.h"
#include "platform/clock_control.h"
#include "platform/message_queue.h"

namespace korvan::platform {
namespace {

constexpr std::size_t kMaxTimers = 32;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

struct Timer {
  TimerId id = 0;  // 0: free
  TimerProc proc = nullptr;
  std::int32_t interval = 0;
  std::int64_t due = 0;
  bool tick_waiting = false;
};

struct TimerService {
  std::mutex lock;
  std::condition_variable wake;
  std::array<Timer, kMaxTimers> timers{};
  TimerId last_id = 0;
  std::thread watcher;
  bool stopping = false;

  ~TimerService() {
    {
      std::lock_guard guard(lock);
      stopping = true;
    }
    wake.notify_all();
    if (watcher.joinable()) watcher.join();
  }
};

TimerService the_timers;

TimerService& service() { return the_timers; }

Timer* find_timer(TimerId id) {
  if (id == 0) return nullptr;
  for (Timer& timer : service().timers) {
    if (timer.id == id) return &timer;
  }
  return nullptr;
}

void deliver_tick(void* data) {
  auto id = static_cast<TimerId>(reinterpret_cast<std::uintptr_t>(data));
  TimerProc proc = nullptr;
  {
    std::lock_guard guard(service().lock);
    Timer* timer = find_timer(id);
    if (timer == nullptr) return;
    timer->tick_waiting = false;
    proc = timer->proc;
  }
  proc(id, clock_ms());
}

// Lock held. Returns the earliest due time left.
std::int64_t post_due_locked(std::int64_t now) {
  std::int64_t next = kNever;
  for (Timer& timer : service().timers) {
    if (timer.id == 0) continue;
    if (timer.due <= now) {
      timer.due = now + timer.interval;
      if (!timer.tick_waiting) {
        void* data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(timer.id));
        timer.tick_waiting = post_message(deliver_tick, data);
      }
    }
    if (timer.due < next) next = timer.due;
  }
  return next;
}

void watch() {
  std::unique_lock guard(service().lock);
  while (!service().stopping) {
    if (clock_is_driven()) {
      service().wake.wait(guard);
      continue;
    }
    std::int64_t next = post_due_locked(machine_ms());
    if (next == kNever) {
      service().wake.wait(guard);
    } else {
      auto at = std::chrono::steady_clock::time_point(std::chrono::milliseconds(next));
      service().wake.wait_until(guard, at);
    }
  }
}

// Lock held.
bool ensure_watcher() {
  if (service().watcher.joinable()) return true;
  try {
    service().watcher = std::thread(watch);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

TimerId next_id() {
  if (++service().last_id == 0) ++service().last_id;
  return service().last_id;
}

}  // namespace

TimerId set_timer(std::int32_t interval_ms, TimerProc proc) {
  if (proc == nullptr || interval_ms <= 0) return 0;
  TimerId id = 0;
  {
    std::lock_guard guard(service().lock);
    Timer* free_timer = nullptr;
    for (Timer& timer : service().timers) {
      if (timer.id == 0) {
        free_timer = &timer;
        break;
      }
    }
    if (free_timer == nullptr || !ensure_watcher()) return 0;
    id = next_id();
    *free_timer = Timer{id, proc, interval_ms, clock_ms() + interval_ms, false};
  }
  service().wake.notify_all();
  return id;
}

bool kill_timer(TimerId id) {
  std::lock_guard guard(service().lock);
  Timer* timer = find_timer(id);
  if (timer == nullptr) return false;
  *timer = Timer{};
  return true;
}

void kill_all_timers() {
  std::lock_guard guard(service().lock);
  service().timers.fill(Timer{});
}

void retime_timers(bool driven, std::int64_t now_ms) {
  {
    std::lock_guard guard(service().lock);
    std::int64_t before = clock_ms();
    set_clock_state(driven, now_ms);
    std::int64_t shift = clock_ms() - before;
    for (Timer& timer : service().timers) timer.due += shift;
  }
  service().wake.notify_all();
}

void post_due_ticks(std::int64_t now_ms) {
  std::lock_guard guard(service().lock);
  post_due_locked(now_ms);
}

}  // namespace korvan::platform
