// The timer table: five callback timers on top of the platform's timers.
//
// The frame driver uses one to close the audio device some time after speech ends. Ticks arrive
// through the message queue, so a callback runs when the host's loop or pump_messages dispatches
// them, on the engine's thread, possibly in the middle of a processing call.
//
// Life of a slot: free -> running (timer_start) -> idle but taken (its callback returned 0) ->
// running again (timer_restart) -> free (timer_stop, which calls the callback once with stopping
// set when the timer still ran).
#pragma once

#include <cstdint>

namespace korvan {

// Called at every tick with stopping 0 (a nonzero result keeps the timer running, 0 stops it)
// and once with stopping 1 when timer_stop ends a running timer.
using TimerCallback = int (*)(void* data, int stopping);

inline constexpr int kTimerSlots = 5;
// The slot value that means no timer is held; timer_stop returns it.
inline constexpr int kNoTimerSlot = -1;

// Takes the first free slot and starts its timer ticking every ms; returns the slot, or
// kNoTimerSlot when all are taken or the timer cannot start.
int timer_start(TimerCallback callback, std::int16_t ms, void* data);
// Stops the slot's timer (calling callback(data, 1) when it ran) and frees the slot; returns
// kNoTimerSlot.
int timer_stop(int slot);
// Starts an idle slot's timer again with its interval; 1 when it runs, 0 when it cannot start.
int timer_restart(int slot);
// Stops every timer without calling back and frees every slot (for tests).
void timer_reset();

}  // namespace korvan
