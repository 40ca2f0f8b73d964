// The acoustics of one word, and in streaming mode the hand-over of what is finished. The range
// sent to the synthesizer ends at the word, or where the intonation has got to when that lies
// just before it, or at the end of the text read so far for the last word; the announced total
// is consumed as ranges are sent, and re-estimated when the announcement proves too short.
#include "engine/engine_vars.h"
#include "engine/host_setup.h"
#include "engine/pipeline.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "tessel/core/marks.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

void track_stages() {
  RuleVars& v = vars();
  Stages& s = stages();
  run_stage(s.consonant_targets_pass, v.word_left.get(), v.word_right.get());
  yield_messages();
  run_nucleus_parameters(v.word_left, v.word_right);
  yield_messages();
  run_stage(s.voice_source_tracks);
  yield_messages();
  run_stage(s.default_tracks);
  yield_messages();
  run_stage(s.speaker_scaling);
  yield_messages();
  if (v.current_voice.get(Field::klatt_gender) == 1) run_stage(s.formant_scaling);
  yield_messages();
  if (v.current_voice.get(Field::klatt_sr) == 8000) run_stage(s.parameter_limits);
}

// intonation_end lies at word_right or one F0 token left of it.
bool intonation_ends_at_word() {
  RuleVars& v = vars();
  SyncMark* end = v.intonation_end;
  if (end == nullptr || !is_defined(end, Stream::F0) || !is_defined(v.word_right, Stream::F0)) {
    return false;
  }
  if (gap_end(end, Stream::F0) == gap_end(v.word_right, Stream::F0)) return true;
  Token* t = token_ending_at(Stream::F0, gap_start(v.word_right, Stream::F0));
  return t != nullptr && gap_end(t->left, Stream::F0) == gap_end(end, Stream::F0);
}

SyncMark* range_end() {
  RuleVars& v = vars();
  if (!any_token_between(Stream::word, v.word_right, v.text_scan_mark)) return v.text_scan_mark;
  if (intonation_ends_at_word()) return v.intonation_end;
  return v.word_right;
}

// Only marks lie between utterance_start and word_left, and the word is the first.
bool first_word_of_utterance() {
  RuleVars& v = vars();
  if (any_token_between(Stream::word, v.utterance_start, v.word_left)) return false;
  Token* w = token_between(Stream::word, v.word_left, nullptr);
  return w != nullptr && field_value<std::int16_t>(get_word_name(token_data(w))) == 1;
}

double ms_between(SyncMark* a, SyncMark* b) {
  const std::int32_t d = duration(a, b);
  return d == kNoDuration ? 0.0 : d;
}

void stream_word() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  e.synth_range_right = range_end();
  if (first_word_of_utterance()) {
    run_stage(stages().reset_param_streams);
    e.synthesized_to = v.tessel_start;
  }
  SyncMark* from = e.synthesized_to ? e.synthesized_to.get() : v.tessel_start.get();
  double total = 0;
  if (e.synth_range_right.get() == v.text_scan_mark.get()) {
    total = ms_between(from, v.tessel_end);
  } else {
    const double b = ms_between(from, e.synth_range_right);
    total = e.synth_duration - e.synthesized_ms;
    e.synthesized_ms = e.synthesized_ms + b;
    if (total < 0) {
      total = 0;
      run_stage(stages().estimate_word_durations, &total, e.synth_range_right.get(),
                v.text_scan_mark.get());
      e.synth_duration = total;
      e.synthesized_ms = 0.0;
    }
  }
  run_stage(stages().run_synthesizer, static_cast<int>(e.output_file_number), from,
            e.synth_range_right.get(), total, 0.0);
  e.synthesized_to = e.synth_range_right;
}

}  // namespace

int word_group_acoustics() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  track_stages();
  if (vars().streaming_flag != 1) return proc.done(kDone);
  proc.boundary({});
  stream_word();
  return proc.done(kDone);
}

}  // namespace korvan
