// The exported functions. Each is a short sequence over the engine state (api_state.h): check
// the state, run one rule procedure or playback control, store what went wrong. No exception
// leaves a function: the rule program's own unwinding ends at run_rule, and anything else that
// escapes is stored as a failure of the rules.
#include <cstdint>

#include "engine/api_state.h"
#include "engine/engine.h"
#include "engine/start_rules.h"
#include "korvan16.h"
#include "platform/message_queue.h"
#include "synth/frame_driver.h"
#include "tessel/io/message_pump.h"
#include "tessel/machine/abort.h"

// C linkage keeps the names unmangled, and default visibility exports them even if the build hides
// symbols.
#define KORVAN_EXPORT extern "C" __attribute__((visibility("default")))

using korvan::EngineError;

namespace {

template <class Fn>
int guarded(Fn&& fn) {
  try {
    return fn();
  } catch (...) {
    // An exception skips the line in engine_process that clears busy; left set, it would make
    // later processing calls, restarts and ends be refused.
    korvan::api_state().busy = false;
    korvan::set_last_error(EngineError::rule_failed);
    return 1;
  }
}

}  // namespace

KORVAN_EXPORT int KORVANSTART(void) {
  return guarded([] { return korvan::engine_start(); });
}

KORVAN_EXPORT int KORVANEND(void) {
  return guarded([] { return korvan::engine_end(); });
}

KORVAN_EXPORT int KORVANPROCESSSENTENCES(const char* text) {
  return guarded([&] { return korvan::engine_process(text, korvan::process_sentences, true); });
}

KORVAN_EXPORT int KORVANPROCESSREMAINING(const char* text) {
  return guarded([&] { return korvan::engine_process(text, korvan::process_remaining, true); });
}

// Passing false means an abort flag left set does not count as a failure, as long as the procedure
// returns kDone.
KORVAN_EXPORT int KORVANPROCESSONESENTENCE(const char* text) {
  return guarded([&] { return korvan::engine_process(text, korvan::process_one_sentence, false); });
}

// Reading leaves the code in place, so a second call returns the same value; either pointer may be
// null.
KORVAN_EXPORT int KORVANGETLASTERROR(int* detail1, int* detail2) {
  const korvan::ApiState& api = korvan::api_state();
  if (detail1 != nullptr) *detail1 = api.detail1;
  if (detail2 != nullptr) *detail2 = api.detail2;
  return static_cast<int>(api.last_error);
}

KORVAN_EXPORT int KORVANRESTART(void) {
  return guarded([] { return korvan::engine_restart(); });
}

KORVAN_EXPORT int KORVANREADPHONEMES(char* buffer, int max, int* count) {
  return guarded([&] { return korvan::engine_read_phonemes(buffer, max, count); });
}

KORVAN_EXPORT int KORVANGETINPUTCHARCOUNT(void) {
  int count = 0;
  korvan::input_char_count(&count);
  return count;
}

KORVAN_EXPORT int KORVANFLUSH(int mode) {
  return guarded([&] { return korvan::engine_flush(mode); });
}

// Has no busy check, so a message callback can call it during a processing call; the result is 0
// although a code is stored.
KORVAN_EXPORT int KORVANSETABORT(void) {
  korvan::set_last_error(EngineError::aborted);
  korvan::set_abort();
  return 0;
}

KORVAN_EXPORT int KORVANOUTPUTPLAYING(void) {
  // A running call counts as playing without asking the driver.
  if (korvan::api_state().busy) return 1;
  return guarded([] { return korvan::runklatt_playing() != 0 ? 1 : 0; });
}

KORVAN_EXPORT int KORVANPAUSE(int pause) {
  // Comparing with 0 before narrowing matters: 65536 cast straight to 16 bits gives 0, which would
  // read as no pause, while here it gives 1. A true from the driver becomes result 0.
  return guarded(
      [&] { return korvan::runklatt_pause(static_cast<std::int16_t>(pause != 0)) ? 0 : 1; });
}

KORVAN_EXPORT int KORVANCLOSE(void) {
  guarded([] { return korvan::runklatt_stop(); });
  return 0;
}

KORVAN_EXPORT int WEP(int /*exit_type*/) { return 1; }

KORVAN_EXPORT void korvan_post_message(void (*callback)(void*), void* data) {
  if (callback != nullptr) korvan::platform::post_message(callback, data);
}

KORVAN_EXPORT void korvan_dispatch_messages(void) {
  try {
    korvan::platform::dispatch_messages();
  } catch (...) {
    // Unlike guarded, this leaves busy alone, so a dispatch made inside a processing call does not
    // let a second one in.
    korvan::set_last_error(EngineError::rule_failed);
  }
}
