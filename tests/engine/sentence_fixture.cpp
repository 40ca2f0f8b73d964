/*
 * Sets up an engine for tests that start from a sentence already laid out. SetUp starts the
 * runtime and directs "sprout" into a text buffer; lay() then places the text and sets the marks
 * and modes.
 */
#include "sentence_fixture.h"

#include "engine/engine_vars.h"
#include "engine/phoneme_output.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "engine_fixture.h"
#include "tessel/io/logical_file.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/time/runtime_start.h"

namespace korvan::testing {

void SentenceTest::SetUp() {
  reset_engine();
  ASSERT_EQ(init_runtime(0, nullptr, nullptr), 1);
  sprout_ = textbuf_create(0);
  ASSERT_TRUE(
      lfile_assign(lfile_find("sprout"), "out", textbuf_file_kind, sprout_, FileMode::write));
  ASSERT_TRUE(lfile_open("sprout", FileMode::write));
}

void SentenceTest::TearDown() {
  text_.reset();
  reset_engine();
  // Freed last, since the logical file was assigned this buffer.
  sprout_ = textbuf_free(sprout_);
}

::testing::AssertionResult SentenceTest::lay(std::string_view line, int end) {
  text_ = std::make_unique<TesselText>(line);
  // A line that fails to parse returns before any engine variable is touched.
  if (!text_->ok()) return ::testing::AssertionFailure() << text_->error();
  // The resets precede the marks and modes below, which they could otherwise wipe out.
  reset_engine_vars();
  reset_phoneme_output();
  RuleVars& v = vars();
  v.utterance_start = v.tessel_start;
  v.input_start = text_->mark(end);
  project_everywhere(v.input_start);  // as the start procedure makes it
  v.text_scan_mark = v.input_start;   // where the normaliser closed the sentence
  v.chunk_right = v.input_start;
  vars().streaming_flag = 1;
  engine_vars().group_size_mode = 2;
  engine_vars().synthesis_off = 1;
  return ::testing::AssertionSuccess();
}

}  // namespace korvan::testing
