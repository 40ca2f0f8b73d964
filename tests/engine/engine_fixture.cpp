/*
 * Gives a test a freshly started engine and keeps its diagnostic output in a text buffer. SetUp
 * resets the state, starts the engine and then points "cmdout" at a new buffer; the helpers feed
 * text in and read back streams, the error code, diagnostics and phonemes. The engine state and
 * the buffer are global, so reset_engine runs both before and after a test.
 */
#include "engine_fixture.h"

#include "engine/api_state.h"
#include "engine/engine.h"
#include "engine/engine_vars.h"
#include "engine/phoneme_output.h"
#include "engine/stages.h"
#include "engine/start_rules.h"
#include "rules/text/text_vars.h"
#include "tessel/core/access.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/walk.h"

namespace korvan::testing {
namespace {

struct Diagnostics {
  TextBuffer* text = nullptr;
};

Diagnostics the_diagnostics;

void attach_diagnostics() {
  the_diagnostics.text = textbuf_create(0);
  lfile_assign(lfile_find("cmdout"), "test output", textbuf_file_kind, the_diagnostics.text,
               FileMode::append);
  lfile_open("cmdout", FileMode::append);
}

}  // namespace

void reset_engine() {
  lfile_reset();
  reset_error_reporting();
  reset_api_state();
  // The engine's own stages and the normaliser; no dictionary, word, timing or acoustic rule.
  const Stages library = (reset_stages(), stages());
  // The library's entries were copied before this clears the table, so the seven put back below
  // survive and the others stay empty.
  stages() = Stages{};
  stages().normalize_input = library.normalize_input;
  stages().make_word_tokens = library.make_word_tokens;
  stages().reset_sentence = library.reset_sentence;
  stages().letter_runs = library.letter_runs;
  stages().set_synth_settings = library.set_synth_settings;
  stages().run_synthesizer = library.run_synthesizer;
  stages().synthesize_chunks = library.synthesize_chunks;
  reset_phoneme_output();
  clear_abort();
  set_flush_flag(0);
  tessel_state().spine_mode = false;
  reset_machine_state();
  reset_rule_vars();
  reset_engine_vars();
  reset_engine_settings();
  // "cmdout" was given this buffer as its data, so the logical files are reset at the top, before
  // the buffer goes.
  the_diagnostics.text = textbuf_free(the_diagnostics.text);
}

void EngineTest::SetUp() {
  reset_engine();
  ASSERT_EQ(engine_start(), 0);
  // The buffer exists only from here on, so messages from engine_start itself are not in it.
  attach_diagnostics();
  engine_vars().synthesis_off = 1;  // no test here opens the audio device
}

void EngineTest::TearDown() { reset_engine(); }

int EngineTest::say(const char* text, bool finish) {
  return engine_process(text, finish ? process_remaining : process_sentences, true);
}

std::string EngineTest::text_of(Stream s) {
  std::string out;
  for (TokenAt t : tokens(s, tessel_left(), tessel_right())) {
    out += format_record_field(s, t.record(), 0);
  }
  return out;
}

int EngineTest::last_error() const { return static_cast<int>(api_state().last_error); }

std::string EngineTest::diagnostics() const {
  return the_diagnostics.text != nullptr ? textbuf_data(the_diagnostics.text) : "";
}

std::string EngineTest::phonemes() {
  // One read of at most 4095 characters; count then cuts the zero-filled string to what arrived.
  std::string out(4096, '\0');
  int count = 0;
  engine_read_phonemes(out.data(), 4095, &count);
  out.resize(static_cast<std::size_t>(count));
  return out;
}

}  // namespace korvan::testing
