// The state behind the exported functions: started, ended, busy, the sticky error code and the
// host link. One instance, owned by api_state.cpp; a test resets it with reset_api_state.
//
// The abort flag and the flush flag belong to the run time (tessel/machine/abort.h,
// tessel/io/message_pump.h); the exports only set and clear them. Engine thread only.
#pragma once

#include <cstdint>

#include "engine/host_link.h"

namespace korvan {

// The codes KORVANGETLASTERROR returns; the header korvan16.h lists the same values.
enum class EngineError : std::int16_t {
  none = 0,
  no_link = -1,       // no host link: before the start succeeded, or after the end
  no_memory = -2,     // the host's text could not be stored, or no output channel
  rule_failed = -3,   // the rule program failed or was aborted
  start_failed = -4,  // a second start, or the run time or the link could not be set up
  ended_twice = -5,
  aborted = -7,  // KORVANSETABORT was called
  busy = -8,     // refused while a processing call runs
};

struct ApiState {
  bool started = false;  // set by the first KORVANSTART, never cleared
  bool ended = false;    // set by the first KORVANEND, never cleared
  bool busy = false;     // a processing call runs
  EngineError last_error = EngineError::none;
  std::int16_t detail1 = 0;  // nothing in the engine sets the detail pair
  std::int16_t detail2 = 0;
  HostLink* link = nullptr;  // made by setup_host_link, freed by the end procedure
  bool link_made = false;    // the one-time part of setup_host_link has run
};

ApiState& api_state();
// Frees the link and forgets everything, for tests.
void reset_api_state();

void set_last_error(EngineError code);
// last error := 0 and the abort flag cleared.
void clear_api_state();
// 1 when an error code is stored, else 0: the result of most exports.
int has_error();

}  // namespace korvan
