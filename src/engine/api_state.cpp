/*
 * Keeps the one ApiState the engine functions share, and the small operations on its error code.
 */
#include "engine/api_state.h"

#include "tessel/machine/abort.h"

namespace korvan {
namespace {

ApiState the_state;

}  // namespace

ApiState& api_state() { return the_state; }

void reset_api_state() {
  // Freed first, because the assignment below sets the pointer to null.
  link_free(the_state.link);
  the_state = ApiState{};
}

void set_last_error(EngineError code) { the_state.last_error = code; }

void clear_api_state() {
  the_state.last_error = EngineError::none;
  clear_abort();
}

int has_error() { return the_state.last_error != EngineError::none ? 1 : 0; }

}  // namespace korvan
