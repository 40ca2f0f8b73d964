// Window-less periodic timers whose ticks arrive through the message queue.
//
// A timer started with set_timer ticks every interval until kill_timer. A tick is not a call from
// another thread: when a timer falls due, a tick message is posted to the engine's message queue,
// and the timer's procedure runs when that message is dispatched on the engine's thread (by
// dispatch_messages, from the host's loop or from the run time's own drain). As with the
// platforms this layer stands in for, a timer has at most one tick waiting: a late drain gets one
// tick, not a burst. A tick waiting for a timer that has since been killed is dropped.
//
// set_timer and kill_timer belong to the engine's thread. The machine's clock is watched by one
// background thread, started with the first timer; under a driven clock (see clock.h) ticks are
// posted by advance_clock instead.
#pragma once

#include <cstdint>

namespace korvan::platform {

// Nonzero for a running timer; 0 means none.
using TimerId = std::uint32_t;

// Runs on the engine's thread at each tick, with the clock reading at dispatch.
using TimerProc = void (*)(TimerId id, std::int64_t now_ms);

// Starts a timer ticking every interval_ms (at least 1). Returns its id, or 0 when it cannot be
// started (a null procedure, a non-positive interval, or no memory or thread for it).
TimerId set_timer(std::int32_t interval_ms, TimerProc proc);

// Stops the timer and drops its waiting tick. Returns false when no such timer runs.
bool kill_timer(TimerId id);

// Stops every timer (for tests that start afresh).
void kill_all_timers();

}  // namespace korvan::platform
