/*
 * Drives the normaliser without the engine: lays a text between two marks, puts the rule variables
 * into the state of a first sentence, and runs normalize_input step by step until the input is
 * used up. The words and their fields are then read back from the streams as strings. lay has to
 * come before normalise and the readers, since it builds the tessel they work on. Error reports go
 * through a callback into the running test's list, which must be empty when the test ends.
 */
#include "normaliser_fixture.h"

#include <cstring>

#include "dict/dict_file.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "rules/text/reading_vars.h"
#include "rules/text/text_vars.h"
#include "tessel/core/access.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

std::vector<std::string>* the_reports = nullptr;  // the running test's list

// A plain function cannot reach the fixture, hence the pointer. The message is kept before
// abort_on_error is called; normalise then gives up when get_abort is set.
void record(const char* tag, const char* message) {
  if (the_reports != nullptr) the_reports->push_back(std::string(tag) + ": " + message);
  abort_on_error(tag, message);
}

std::string chars_between(SyncMark* a, SyncMark* b) {
  std::string out;
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    const bool blank = token_data(t.token)[field_offset(Stream::inp, 0)] ==
                       static_cast<std::uint8_t>(InpChar::space);
    out += blank ? " " : format_record_field(Stream::inp, token_data(t.token), 0);
  }
  return out;
}

// The state the engine's start procedure leaves for the first sentence.
void start_sentence_state(SyncMark* start, SyncMark* end) {
  RuleVars& v = vars();
  v.tessel_start = start;
  v.utterance_start = start;
  v.text_scan_mark = start;
  // input_start marks where the unread input begins; at the end mark, the whole text counts as
  // read, and normalise stops there.
  v.input_start = end;
  std::memcpy(v.current_voice.record(), stream_descriptor(Stream::klatt).default_record,
              record_size(Stream::klatt));
  std::memcpy(v.word_template.record(), stream_descriptor(Stream::word).default_record,
              record_size(Stream::word));
  std::memcpy(v.phrase_template.record(), stream_descriptor(Stream::inton_phr).default_record,
              record_size(Stream::inton_phr));
  put(engine_settings().pause_scale, 50);
  put(engine_settings().year_mode, 1);
  // Must follow the copy of the default record, which would overwrite it.
  v.word_template.set(Field::word_name, 0);
  run_rule(reset_sentence);
  // Set last, so that it holds whatever reset_sentence writes.
  v.input_exhausted = 1;
}

}  // namespace

// The dictionary state keeps a pointer to the layout it was loaded with.
DictLayout the_layout;

void NormaliserTest::SetUpTestSuite() {
  the_layout = compiled_dict_layout();
  the_layout.file_name = KORVAN_DICTIONARY_FILE;
  ASSERT_EQ(dict_load_all_from(the_layout), 1);
}

// Runs after each suite built on this fixture, so the next suite loads the dictionary anew.
void NormaliserTest::TearDownTestSuite() { dict_file_reset(); }

void NormaliserTest::SetUp() {
  the_reports = &reports;
  reset_error_reporting();
  set_error_callback(record);
  reset_text_vars();
  reset_reading_vars();
  reset_engine_settings();
}

void NormaliserTest::TearDown() {
  the_reports = nullptr;
  // front() is evaluated only when the check fails, so not on an empty list. A test that provokes
  // reports has to clear them itself.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

void NormaliserTest::lay(std::string_view text) {
  tessel_ = std::make_unique<TesselText>("inp: @1 @2");
  ASSERT_TRUE(tessel_->ok()) << tessel_->error();
  // The copy supplies the terminating null that a string_view need not have.
  const std::string chars(text);
  ASSERT_EQ(insert_symbols(Stream::inp, input_end(), chars.c_str()), 1) << text;
  start_sentence_state(tessel_->mark(1), tessel_->mark(2));
  run_rule(letter_runs, tessel_->mark(1), tessel_->mark(2));
}

bool NormaliserTest::normalise() {
  RuleVars& v = vars();
  v.chunk_right = start();
  for (int step = 0; step < 2000; ++step) {
    // Reaching the end is judged by gap_end of both marks, not by the marks being the same.
    if (gap_end(v.chunk_right) == gap_end(v.input_start)) return true;
    const std::string before = text();
    SyncMark* from = v.chunk_right;
    Mark end;
    end = from;
    run_rule(normalize_input, from, end);
    if (get_abort() != 0) return false;
    v.chunk_right = end.get();
    if (v.sentence_complete == 1) {
      // The position is saved across reset_sentence, so that the next step goes on behind the
      // finished sentence whatever the rule does to chunk_right.
      SyncMark* reached = v.chunk_right;
      run_rule(reset_sentence);
      v.chunk_right = reached;
    } else if (v.new_words == 1) {
      run_rule(make_word_tokens, from, v.chunk_right.get());
    }
    // A step that leaves the mark but rewrites the text, as spelling can, counts as progress; the
    // limit of 2000 steps catches rewriting that never ends.
    if (end.get() == from && text() == before) return false;  // no progress
  }
  return false;
}

std::string NormaliserTest::words_of(std::string_view text) {
  lay(text);
  // EXPECT rather than ASSERT: the words made before a stuck item are still returned for
  // comparison.
  EXPECT_TRUE(normalise()) << "stuck on \"" << text << "\" at \"" << this->text() << "\"";
  return words();
}

std::string NormaliserTest::words() const {
  std::string out;
  for (TokenAt w : tokens(Stream::word, tessel_left(), tessel_right())) {
    if (!out.empty()) out += ' ';
    out += chars_between(w.left(), w.right());
  }
  return out;
}

std::string NormaliserTest::word_field(Field f) const {
  std::string out;
  for (TokenAt w : tokens(Stream::word, tessel_left(), tessel_right())) {
    if (!out.empty()) out += ' ';
    out += format_record_field(Stream::word, w.record(), index_of(f));
  }
  return out;
}

std::string NormaliserTest::text() const { return chars_between(tessel_left(), tessel_right()); }

std::string NormaliserTest::text(SyncMark* a, SyncMark* b) { return chars_between(a, b); }

}  // namespace korvan::testing
