#include "engine/pipeline.h"

#include <cstring>

#include "engine/engine_vars.h"
#include "engine/host_setup.h"
#include "engine/phoneme_output.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "tessel/core/marks.h"
#include "tessel/notation/rules.h"
#include "tessel/notation/walk.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

// The mark of inton_phr in m's gap of the word stream, preferring one where a phrase begins
// (begins: true) or ends; null when the gap holds none.
SyncMark* phrase_mark_in_gap(SyncMark* m, bool begins) {
  SyncMark* any = nullptr;
  for (SyncMark* p = gap_start(m, Stream::word); p != nullptr;
       p = next_empty_mark(Stream::word, p)) {
    if (!is_defined(p, Stream::inton_phr)) continue;
    const Link side = begins ? right_link(p, Stream::inton_phr) : left_link(p, Stream::inton_phr);
    if (side.is_token()) return p;
    if (any == nullptr) any = p;
  }
  return any;
}

// phrase_left and phrase_right around the group: the last phrase when the group spans several.
// Phrase marks lie at word boundaries, so the group's own gaps in the word stream show every
// phrase mark inside it; the one before it is carried from group to group (phrase_seen), which
// keeps this linear in the sentence however long its phrases are.
void bind_phrase() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  if (v.group_left.get() == v.tessel_start.get()) e.phrase_seen = nullptr;
  SyncMark* left = phrase_mark_in_gap(v.group_left, true);
  if (left == nullptr)
    left = e.phrase_seen ? e.phrase_seen.get() : nearest_left(Stream::inton_phr, v.group_left);
  SyncMark* right = phrase_mark_in_gap(v.group_right, false);
  SyncMark* last_inside = nullptr;
  SyncMark* end_gap = gap_end(v.group_right, Stream::word);
  for (SyncMark* m = gap_end(v.group_left, Stream::word); m != nullptr && m != end_gap;) {
    const Link next = right_link(m, Stream::word);
    m = next.is_token() ? next.token()->right : next.mark();
    if (m != nullptr && gap_end(m, Stream::word) != end_gap) {
      if (SyncMark* p = phrase_mark_in_gap(m, true)) last_inside = p;
      m = gap_end(m, Stream::word);
    }
  }
  if (last_inside != nullptr) left = last_inside;
  if (right == nullptr && left != nullptr) {
    Token* phrase = right_link(left, Stream::inton_phr).token();
    right = phrase != nullptr ? phrase->right : nearest_right(Stream::inton_phr, v.group_right);
  }
  v.phrase_left = left;
  v.phrase_right = right;
  SyncMark* next_start = phrase_mark_in_gap(v.group_right, true);
  e.phrase_seen = next_start != nullptr ? next_start : left;
}

void bind_group() {
  RuleVars& v = vars();
  if (v.whole_sentence_group == 1) {
    v.group_left = v.utterance_start;
    v.group_right = v.input_start;
    v.words_right = v.input_start;
    return;
  }
  v.group_left = v.group_right;
  const WordGroup g = find_word_group(v.group_left, v.input_start);
  v.group_right = g.right;
  v.word_cursor = g.cursor;
  v.words_right = g.words_right;
}

// Timing and intonation of the group, with the message queue drained between the stages.
void time_group() {
  RuleVars& v = vars();
  Stages& s = stages();
  // Whether the last acoustic nucleus ran into a vowel carries over from group to group.
  int hiatus = v.hiatus_flag;
  yield_messages();
  run_stage(s.assign_durations);
  yield_messages();
  run_stage(s.consonant_durations);
  yield_messages();
  run_stage(s.acoustic_nuclei, v.group_left.get(), v.group_right.get(), &hiatus);
  v.hiatus_flag = hiatus;
  yield_messages();
  run_stage(s.nucleus_durations);
  yield_messages();
  run_stage(v.whole_sentence_group == 1 ? s.phrase_intonation_all : s.phrase_intonation);
  yield_messages();
}

// A voice with a speaking rate other than 1.0 stretches the durations under it.
void stretch_group() {
  RuleVars& v = vars();
  SyncMark* from = gap_start(nearest_left(Stream::klatt, v.group_left), Stream::klatt);
  SyncMark* to = nearest_right(Stream::klatt, v.group_right);
  for (TokenAt t : tokens(Stream::klatt, from, to)) {
    const double stretch = field_value<double>(get_klatt_stretch_fac(t.record()));
    if (stretch == 1.0) continue;
    const std::int32_t d = duration(t.left(), t.right());
    if (d != kNoDuration)
      set_duration(span(t.left(), t.right()), static_cast<std::int32_t>(d * stretch));
  }
}

// The acoustics of each word of the group, left to right. A word's stages may leave off at any
// mark of the gap behind it; once that is the group's last gap, the word after it belongs to the
// next group, which is not pronounced yet.
void group_words() {
  RuleVars& v = vars();
  v.word_left = gap_end(v.group_left, Stream::word);
  SyncMark* end = gap_end(v.group_right, Stream::word);
  while (!is_defined(v.word_left, Stream::word) || gap_end(v.word_left, Stream::word) != end) {
    Token* w = token_between(Stream::word, v.word_left, nullptr);
    if (w == nullptr) break;
    v.word_right = w->right;
    v.word_inner_mark = nullptr;
    yield_messages();
    const int r = word_group_acoustics();
    SyncMark* next = v.word_inner_mark.get();
    if (r != kDone || next == nullptr || next == v.word_left.get())
      next = gap_end(w->right, Stream::word);
    v.word_left = next;
  }
}

void end_of_sentence() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  if (e.speech_off == 0 && v.streaming_flag == 0) {
    if (gap_start(v.group_left, Stream::word) == v.utterance_start.get()) {
      run_stage(stages().reset_param_streams);
    }
    e.synth_start = 0.0;
    run_stage(stages().synthesize_chunks, static_cast<int>(e.output_file_number),
              static_cast<double>(e.synth_start));
    if (e.output_file_number > 0) e.output_file_number = e.output_file_number + 1;
  }
  v.phonemes_pending = 0;
  std::memcpy(v.current_voice.record(), e.sentence_voice.record(), record_size(Stream::klatt));
  clear_sentence();
}

void run_group() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  bind_group();
  bind_phrase();
  run_stage(stages().pronounce_words);
  run_stage(stages().cross_word_rules);
  // Collected now, before streaming renders and deletes the group's first words; written once,
  // after the last group.
  if (e.phoneme_output_on == 1) {
    collect_phonemes(v.group_right);
    if (!any_token_between(Stream::word, v.group_right, v.input_start)) write_phonemes();
  }
  if (e.speech_off == 1) return;
  time_group();
  stretch_group();
  yield_messages();
  if (v.whole_sentence_group == 1) {
    v.group_left = v.utterance_start;
    v.group_right = v.input_start;
    if (v.streaming_flag == 1) {
      announce_sentence();
      v.group_left = v.utterance_start;
      v.group_right = v.input_start;
    }
  }
  group_words();
}

}  // namespace

int sentence_pipeline() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  if (e.speech_off == 0 && v.streaming_flag == 1 && v.whole_sentence_group == 0) {
    announce_sentence();
  }
  v.group_right = v.tessel_start;
  while (v.group_right && any_token_between(Stream::word, v.group_right, v.input_start)) {
    run_group();
  }
  end_of_sentence();
  return proc.done(kDone);
}

int run_nucleus_parameters(SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  run_stage(stages().nucleus_parameters, from, to);
  return proc.done(kDone);
}

}  // namespace korvan
