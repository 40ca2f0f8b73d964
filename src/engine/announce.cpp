// Telling the synthesizer how long the sentence will be. Streaming renders a sentence word by
// word, and the audio device plays smoothly only when it knows how much speech is still to
// come: so before the first group the length of the first groups is estimated (or measured) and
// the rest estimated from its words, and an empty range is "rendered" with that total.
#include "engine/engine_vars.h"
#include "engine/pipeline.h"
#include "engine/stages.h"
#include "engine/synthesis.h"
#include "engine/tessel_steps.h"
#include "tessel/io/logical_file.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

constexpr auto kBlank = static_cast<std::uint8_t>(InpChar::space);

// The sentence's text, as read, on sprout.
void echo_text() {
  RuleVars& v = vars();
  const int sprout = lfile_find("sprout");
  char text[2] = {0, 0};
  bool started = false;
  for (TokenAt t : tokens(Stream::inp, v.tessel_start, v.tessel_end)) {
    const std::uint8_t c = inp_value(t.token);
    if (!started && c == kBlank) continue;
    started = true;
    text[0] = kInpNames[c][0];
    lfile_write(sprout, text, true);
  }
  lfile_write(sprout, "\n", true);
}

double estimated_ms(SyncMark* from, SyncMark* to) {
  double total = 0;
  run_stage(stages().estimate_word_durations, &total, from, to);
  return total;
}

// The ms of the first groups: measured on the time stream once the whole sentence has been
// timed, else estimated from their words.
double sentence_part_ms(SyncMark* from, SyncMark* to) {
  if (vars().whole_sentence_group == 1) {
    const std::int32_t d = duration(from, to);
    return d == kNoDuration ? 0.0 : d;
  }
  return estimated_ms(from, to);
}

// The end of the group_size_mode-th group from tessel_start, stopping at the last word.
SyncMark* end_of_groups(SyncMark* first_end, int count) {
  RuleVars& v = vars();
  SyncMark* end = first_end;
  for (int i = 1; i < count && any_token_between(Stream::word, end, v.tessel_end); ++i) {
    end = find_word_group(end, v.tessel_end).right;
  }
  return end;
}

// The announced duration and where in it the synthesizer starts.
void estimate_sentence() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  v.group_right = find_word_group(v.tessel_start, v.tessel_end).right;
  double d = 0;
  SyncMark* p2 = v.tessel_start;
  if (e.group_size_mode == 1) {
    p2 = v.group_right;
    sentence_part_ms(v.tessel_start, p2);  // the estimate leaves the word durations behind
  } else if (e.group_size_mode >= 2) {
    p2 = end_of_groups(v.group_right, e.group_size_mode);
    d = sentence_part_ms(v.tessel_start, p2);
    e.synth_start = v.fixed_duration_2 != 0 ? static_cast<double>(v.fixed_duration_2) : d;
  }
  // The rest of the sentence is estimated from its words in either mode.
  d = any_token_between(Stream::word, p2, v.tessel_end) ? estimated_ms(p2, v.tessel_end) : 0.0;
  e.synth_duration = v.fixed_duration != 0 ? static_cast<double>(v.fixed_duration)
                                           : static_cast<double>(e.synth_start) + d;
}

}  // namespace

int announce_sentence() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  v.group_left = v.text_scan_mark;
  v.group_right = v.text_scan_mark;
  e.synthesized_ms = 0.0;
  if (e.echo_text_mode == 1) echo_text();
  Token* klatt = token_between(Stream::klatt, v.tessel_start, v.tessel_end);
  if (!any_token_between(Stream::word, v.tessel_start, v.tessel_end) || klatt == nullptr) {
    clear_sentence();
    return proc.done(kDone);
  }
  estimate_sentence();
  run_stage(stages().set_synth_settings, static_cast<const std::uint8_t*>(token_data(klatt)));
  if (e.zero_pad == 1) {
    e.synth_duration = 0.0;
    e.synth_start = 0.0;
  }
  if (e.synthesis_off == 0) announce_to_synthesizer();
  return proc.done(kDone);
}

}  // namespace korvan
