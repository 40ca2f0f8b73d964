// Between the clock and the timers (inside the platform layer only): a jump of the clock moves
// the timers' due times with it, and a driven clock posts the ticks that fall due.
#pragma once

#include <cstdint>

namespace korvan::platform {

// The machine's steady clock in milliseconds.
std::int64_t machine_ms();

// Sets the clock's state; called by the timers with their lock held.
void set_clock_state(bool driven, std::int64_t driven_now_ms);

// Under the timers' lock: switches the clock to driven (standing at now_ms) or back to the
// machine's, keeping every timer's remaining time.
void retime_timers(bool driven, std::int64_t now_ms);

// Posts the ticks of the timers due at now_ms.
void post_due_ticks(std::int64_t now_ms);

}  // namespace korvan::platform
