/*
 * Dispatches waiting platform messages before reading the shared flag, so a value set by a handler
 * during the drain is returned by that same call.
 */
#include "tessel/io/message_pump.h"

#include "platform/message_queue.h"

namespace korvan {
namespace {

struct PumpState {
  std::int16_t flush_flag = 0;
};

constinit PumpState the_pump;

PumpState& pump() { return the_pump; }

}  // namespace

std::int16_t pump_messages() {
  platform::dispatch_messages();
  return pump().flush_flag;
}

void set_flush_flag(std::int16_t value) { pump().flush_flag = value; }

std::int16_t flush_flag() { return pump().flush_flag; }

}  // namespace korvan
