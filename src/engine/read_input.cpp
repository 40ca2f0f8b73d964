// Reading characters into inp. Every character goes immediately left of input_start, so the
// characters of one processing call and of the next line up in reading order. A run of blanks
// becomes one blank token (two for a longer run, which the phrase rules read as a pause), and
// text that ended in the middle of a word in the last call is kept apart from the next by a
// blank. read_chunk_start and read_chunk_end bound the chunk last stored, for read_chunk.
#include <cstring>

#include "engine/engine_vars.h"
#include "engine/host_setup.h"
#include "engine/input_chars.h"
#include "engine/sentence_driver.h"
#include "engine/tessel_steps.h"
#include "tessel/core/edit.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr auto kBlank = static_cast<std::uint8_t>(InpChar::space);
constexpr auto kBackslash = static_cast<std::uint8_t>(InpChar::backslash);
constexpr auto kCircumflex = static_cast<std::uint8_t>(InpChar::caret);

// The streams a word boundary of the input is carried into.
#define KORVAN_WORD_STREAMS                                                                  \
  {                                                                                          \
    Stream::word, Stream::klatt, Stream::morph, Stream::syllable, Stream::phone, Stream::DI, \
        Stream::Ms                                                                           \
  }

std::uint8_t current_char() { return *get_inp_name(engine_vars().input_char.record()); }

// The next character, or a circumflex at the end of the text; true at the end.
bool next_char() {
  EngineVars& e = engine_vars();
  bool ended = false;
  if (e.char_pushed_back != 1 && !read_input_char()) {
    set_token_value(Stream::inp, e.input_char.record(), &kCircumflex);
    ended = true;
  }
  e.char_pushed_back = 0;
  return ended;
}

bool inp_holds_token() {
  return any_token_between(Stream::inp, vars().tessel_start, vars().tessel_end);
}

// Blanks after a stored chunk end it: the blank is read again as the next chunk's first
// character. A blank run before anything is stored is counted; it ends the text or, once inp
// holds something, becomes the separating blank token(s). True when read_input is done.
bool blank_run() {
  EngineVars& e = engine_vars();
  RuleVars& v = vars();
  int blanks = 1;
  next_char();
  while (current_char() == kBlank) {
    ++blanks;
    next_char();
  }
  if (current_char() == kCircumflex) {
    v.input_exhausted = 1;
    e.blank_run_read = 1;
    e.end_reads = e.end_reads + 1;
    e.char_pushed_back = 0;
    return true;
  }
  e.char_pushed_back = 1;
  if (!inp_holds_token()) return false;  // leading blanks are dropped
  SyncMark* m = insert_value_before(Stream::inp, v.input_start, kBlank);
  if (m != nullptr) {
    e.read_chunk_start = m;
    if (e.read_chunk_end.get() == v.word_right.get()) {
      project_before_mark(m, v.input_start, KORVAN_WORD_STREAMS);
    }
  }
  if (blanks > 1) insert_value_before(Stream::inp, v.input_start, kBlank);
  e.blank_run_read = 1;
  return true;
}

// Text that ended inside a word in the last call stays apart from this one.
void separate_from_previous() {
  RuleVars& v = vars();
  Token* last = token_ending_at(Stream::inp, v.input_start);
  if (last == nullptr || inp_value(last) == kBlank) return;
  SyncMark* m = insert_value_before(Stream::inp, v.input_start, kBlank);
  if (m != nullptr && token_ending_at(Stream::word, v.input_start) != nullptr) {
    project_before_mark(m, v.input_start, KORVAN_WORD_STREAMS);
  }
}

// The new character's token before input_start; its left mark. A phone that ends at
// input_start (a bracketed transcription) must not take the character in, so the new mark is
// made in phone and time as well.
SyncMark* insert_char(const std::uint8_t* record) {
  SyncMark* input_start = vars().input_start;
  if (token_ending_at(Stream::phone, input_start) == nullptr) {
    return insert_record_before(Stream::inp, input_start, record);
  }
  SyncMark* m = mark_before(Stream::phone, input_start);
  if (m == nullptr) return nullptr;
  project_before_mark(m, input_start, {Stream::inp});
  const TypedRef whole{const_cast<std::uint8_t*>(record), index_of(Stream::inp), 0};
  if (!vnew_token(Stream::inp, m, input_start, whole)) return nullptr;
  project_before_mark(m, input_start, {Stream::Ms});
  return m;
}

// phrase_left on input_start moves back to the start of the word just stored.
void extend_phrase_left() {
  RuleVars& v = vars();
  if (v.phrase_left.get() != v.input_start.get()) return;
  SyncMark* m = v.input_start;
  for (Token* t = token_ending_at(Stream::inp, m); t != nullptr && inp_value(t) != kBlank;
       t = token_ending_at(Stream::inp, m)) {
    m = t->left;
  }
  v.phrase_left = m;
}

void store_char(bool escaped, bool first) {
  EngineVars& e = engine_vars();
  RuleVars& v = vars();
  e.end_reads = 0;
  if (first) separate_from_previous();
  std::uint8_t record[kMaxRecordSize];
  std::memcpy(record, e.input_char.record(), sizeof record);
  if (escaped) {
    const auto yes = static_cast<std::uint8_t>(0);
    set_inp_afterslash(record, &yes);
  }
  SyncMark* m = insert_char(record);
  if (first && m != nullptr) e.read_chunk_start = m;
  e.read_chunk_end = v.input_start;
  e.char_pushed_back = 0;
  v.input_read_flag = 1;
  extend_phrase_left();
}

}  // namespace

int read_input() {
  Procedure proc;
  if (!proc) return kFailed;
  EngineVars& e = engine_vars();
  RuleVars& v = vars();
  e.blank_run_read = 0;
  if (!any_token_between(Stream::inp, v.text_scan_mark, v.tessel_end)) read_input_hook();
  bool escaped = false;
  bool first = true;
  for (;;) {
    yield_messages();
    // A backslash that ends the text escapes nothing: the end is no circumflex of the host's.
    if (next_char()) escaped = false;
    const std::uint8_t c = current_char();
    if (c == kBackslash && !escaped) {
      escaped = true;
    } else if (c == kCircumflex && !escaped) {
      v.input_exhausted = 1;
      e.end_reads = e.end_reads + 1;
      if (v.input_read_flag == 0) return proc.done(kFailed);
      e.read_chunk_end = v.input_start;
      return proc.done(kDone);
    } else if (c == kBlank && !first) {
      e.char_pushed_back = 1;
      return proc.done(kDone);
    } else if (c == kBlank) {
      if (blank_run()) return proc.done(kDone);
    } else {
      store_char(escaped, first);
      escaped = false;
      first = false;
    }
  }
}

int read_input_hook() { return kDone; }

}  // namespace korvan
