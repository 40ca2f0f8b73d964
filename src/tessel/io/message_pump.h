// The run time's drain of the message queue, and the flush flag: the engine's stop request.
//
// Long work drains the queue before every frame, after every character and between pipeline
// stages, so that the host's controls and the timers can run in the middle of a processing call;
// the drain returns the flush flag, and a loop that sees it set finishes. Engine thread only.
#pragma once

#include <cstdint>

namespace korvan {

// Runs every waiting message, then returns the flush flag. Costs one atomic load when the queue
// is empty.
std::int16_t pump_messages();

void set_flush_flag(std::int16_t value);
std::int16_t flush_flag();

}  // namespace korvan
