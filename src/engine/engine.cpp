/*
 * Carries out starting, ending, processing, restarting and flushing the engine, with the outcome
 * kept as a sticky code in the shared ApiState. A start binds the run time, then the host link,
 * then runs the start rules. After that a processing call puts text in the link's input channel
 * and runs a rule procedure, whose output waits in the link until it is read. The busy flag keeps
 * a second processing call, a restart or an end from running inside the first.
 */
#include "engine/engine.h"

#include "engine/api_state.h"
#include "engine/engine_vars.h"
#include "engine/host_setup.h"
#include "engine/phoneme_output.h"
#include "engine/stages.h"
#include "engine/start_rules.h"
#include "synth/frame_driver.h"
#include "tessel/core/edit.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/time/glue.h"

namespace korvan {
namespace {

// A restart, a flush that restarts and the end would pull the tessel from under a running
// call, so they are refused while one runs.
bool refuse_while_busy() {
  if (!api_state().busy) return false;
  set_last_error(EngineError::busy);
  return true;
}

// The start, after the checks of engine_start.
void start_engine() {
  // The variable tables register in the machine's global table before the start binds
  // tessel_start and tessel_end there.
  vars();
  engine_vars();
  install_engine_settings();
  // Each step needs the one before it, so the chain stops at the first failure and keeps that
  // step's code.
  if (rule_program_start(0, nullptr, load_dictionaries) <= 0) {
    set_last_error(EngineError::start_failed);
  } else if (setup_host_link() != 0) {
    set_last_error(EngineError::start_failed);
  } else if (run_rule(start_rules) != kDone || get_abort() != 0) {
    set_last_error(EngineError::rule_failed);
  }
}

}  // namespace

int engine_start() {
  ApiState& api = api_state();
  clear_api_state();
  if (api.started) {
    set_last_error(EngineError::start_failed);
    return has_error();
  }
  // Set before the work, so a start that fails cannot be tried again: the next call gets
  // start_failed.
  api.started = true;
  start_engine();
  return has_error();
}

int engine_end() {
  ApiState& api = api_state();
  if (refuse_while_busy()) return has_error();
  clear_api_state();
  if (api.ended) {
    set_last_error(EngineError::ended_twice);
    return has_error();
  }
  api.ended = true;
  if (!api.started) return has_error();
  const int r = run_rule(end_rules);
  // Runs even when the end rules failed; r is kept so that the failure is still stored.
  runtime_end_hook(0);
  if (r != kDone) set_last_error(EngineError::rule_failed);
  return has_error();
}

// An error stored earlier is not cleared here, so the result is 1 even when this run succeeds,
// until something such as engine_restart clears it.
int engine_process(const char* text, int (*procedure)(), bool test_abort) {
  ApiState& api = api_state();
  if (api.busy) {
    set_last_error(EngineError::busy);
    return has_error();
  }
  api.busy = true;
  if (api.link == nullptr) {
    set_last_error(EngineError::no_link);
  } else if (!link_put_input(api.link, text)) {
    set_last_error(EngineError::no_memory);
  } else if (run_rule(procedure) != kDone || (test_abort && get_abort() != 0)) {
    set_last_error(EngineError::rule_failed);
  }
  api.busy = false;
  return has_error();
}

int engine_restart() {
  ApiState& api = api_state();
  if (refuse_while_busy()) return has_error();
  if (!api.started || api.ended || api.link == nullptr) {
    set_last_error(EngineError::no_link);
    return has_error();
  }
  clear_api_state();
  reset_global_vars();
  if (!reset_rule_state()) return 1;
  reset_phoneme_output();
  const int wordsin = lfile_find("wordsin");
  if (wordsin != kNoLfile) lfile_clear_line(wordsin);
  runklatt_stop();
  if (run_rule(start_rules) != kDone) set_last_error(EngineError::rule_failed);
  api.busy = false;
  return has_error();
}

int engine_read_phonemes(char* buffer, int max, int* count) {
  ApiState& api = api_state();
  if (api.link == nullptr) return has_error();
  if (!link_take_output(api.link, buffer, max, count)) set_last_error(EngineError::no_memory);
  return has_error();
}

int engine_flush(int mode) {
  // Only mode 0 is refused while busy, since it restarts; other modes must get through to abort a
  // running call.
  if (mode == 0 && refuse_while_busy()) return has_error();
  set_flush_flag(static_cast<std::int16_t>(mode));
  if (mode != 0) {
    set_abort();
    runklatt_stop();
    return has_error();
  }
  return engine_restart();
}

}  // namespace korvan
