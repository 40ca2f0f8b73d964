// The engine's millisecond clock.
//
// In normal use it reads a steady clock of the machine: it never goes back and does not follow
// changes of the time of day. A test may drive it instead: from drive_clock on, the clock stands
// still until advance_clock moves it, and every timer that falls due on the way posts its tick to
// the message queue at once, so the next drain delivers it without any sleeping.
//
// clock_ms may be read from any thread; driving the clock is for one test thread.
#pragma once

#include <cstdint>

namespace korvan::platform {

// Milliseconds since an arbitrary fixed start.
std::int64_t clock_ms();

// Switches to the driven clock, standing at now_ms.
void drive_clock(std::int64_t now_ms);

// Moves the driven clock forward by ms (ignored when ms <= 0 or the clock is not driven) and
// posts the ticks of the timers that fall due.
void advance_clock(std::int64_t ms);

// Returns to the machine's clock.
void release_clock();

// True while the clock is driven.
bool clock_is_driven();

}  // namespace korvan::platform
