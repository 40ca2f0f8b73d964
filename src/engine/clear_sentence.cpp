// Removing a finished sentence. When nothing is left (no word, no unread text) the tessel is
// emptied and the utterance starts afresh; otherwise only the sentence's span, up to
// input_start, is deleted, so that text already read for the next sentence stays.
#include <cstring>

#include "engine/engine_vars.h"
#include "engine/pipeline.h"
#include "engine/start_rules.h"
#include "engine/tessel_steps.h"
#include "tessel/core/edit.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr auto kBlank = static_cast<std::uint8_t>(InpChar::space);

bool delete_span(int stream) {
  RuleVars& v = vars();
  return vdelete_range(stream_at(stream), v.tessel_start, v.input_start) != 0;
}

// Streams 1 to 38 in order; with speech off the phone and nucleus streams go last, after the
// tracks that would hang on them.
void delete_sentence_span() {
  if (engine_vars().speech_off == 1) {
    for (int s : {1, 2, 3, 4, 5, 6}) {
      if (!delete_span(s)) return;
    }
    for (int s = 9; s < kStreamCount; ++s) {
      if (!delete_span(s)) return;
    }
    if (delete_span(7)) delete_span(8);
    return;
  }
  for (int s = 1; s < kStreamCount; ++s) {
    if (!delete_span(s)) return;
  }
}

}  // namespace

int clear_sentence() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.input_read_flag = 0;
  if (!any_token_between(Stream::word, v.tessel_start, v.tessel_end) &&
      !any_token_between(Stream::inp, v.text_scan_mark, v.input_start)) {
    for (int s = 0; s < kStreamCount; ++s) empty_stream(stream_at(s));
    init_sentence();
    return proc.done(kDone);
  }
  delete_sentence_span();
  // The mark where the next sentence's text begins can go with the finished span (seen with a
  // sentence rendered whole under `eq99); what was read cannot then be told from what was not.
  if (v.text_scan_mark.get() == nullptr) {
    report_error("CLEAR_SENTENCE", "The end of the finished sentence's text is lost");
    rule_abort();
  }
  if (v.text_scan_mark.get() != v.tessel_start.get()) {
    vdelete_range(Stream::inp, v.tessel_start, v.text_scan_mark);
  }
  v.text_scan_mark = v.tessel_start;
  v.word_left = nullptr;
  v.word_template.set(Field::word_name, 0);
  v.read_next_chunk = 1;
  delete_leading_blanks();
  return proc.done(kDone);
}

int delete_leading_blanks() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* end = v.tessel_start;
  for (Token* t = token_between(Stream::inp, end, v.tessel_end);
       t != nullptr && inp_value(t) == kBlank; t = token_between(Stream::inp, end, v.tessel_end)) {
    end = t->right;
  }
  if (end != v.tessel_start.get()) vdelete_range(Stream::inp, v.tessel_start, end);
  return proc.done(kDone);
}

}  // namespace korvan
