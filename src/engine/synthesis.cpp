// The hand-over of finished parameter tracks to the synthesizer.
//
// Before every render the settings are worked out afresh from the voice token in force at the
// range's start, so a voice change inside the text takes effect at the next range. In streaming
// mode each rendered range is deleted at once: the tessel keeps only the unrendered part of the
// sentence and, in every parameter stream, the last target before the cut, which the next range
// interpolates from.
#include <algorithm>
#include <array>
#include <cstring>

#include "engine/engine_vars.h"
#include "engine/stages.h"
#include "engine/synthesis.h"
#include "synth/frame_driver.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

constexpr double kLoudestOverallGain = 8.0;  // dB

double klatt_field(const std::uint8_t* k, Field f) { return record_field(Stream::klatt, k, f); }

// What the number of cascade formants fixes: four frame parameters and the base of the overall
// gain.
struct FormantRow {
  double df1, btz, b3f, b4f, base;
};

FormantRow formant_row(int formants, int gender) {
  if (formants == 3) return {100, 15, 1000, 1000, 11};
  if (formants == 4 && gender == 1) return {100, 15, 350, 1000, 9};
  return {0, 90, 350, 500, 3.5};
}

int formant_count(int gender, double head, int sr) {
  if (gender == 1) return head < 3 ? 3 : 4;
  return sr == 8000 ? 4 : 5;
}

IntVar int_cell(int v) {
  IntVar c;
  c.value = static_cast<std::int16_t>(v);
  return c;
}

FloatVar float_cell(double v) {
  FloatVar c;
  c.value = v;
  return c;
}

// The settings, and the frame parameters the voice fixes for the whole range: df1, btz, b3f and
// b4f. 0, or 1 when the synthesizer failed.
int render(int file, SyncMark* from, SyncMark* to, double total, double so_far) {
  EngineVars& e = engine_vars();
  IntVar n = int_cell(file);
  Mark a = from, b = to;
  FloatVar t = float_cell(total), s = float_cell(so_far);
  IntVar df1 = int_cell(12), btz = int_cell(35), b3f = int_cell(47), b4f = int_cell(48);
  IntVar end = int_cell(0);
  return runklatt_builtin(
      &n, &a, &b, &t, &s, &e.synth_sample_rate, &e.synth_frame_ms, &e.synth_formants,
      &e.synth_gain_go, &e.synth_gain_gh, &e.synth_gain_gf, &e.synth_gain_gv,
      {&df1, &e.synth_df1, &btz, &e.synth_btz, &b3f, &e.synth_b3f, &b4f, &e.synth_b4f, &end});
}

// A deletion of the finished words that cannot be made leaves the sentence in no state to go
// on: the rule program stops.
void erase_or_stop(Stream s, SyncMark* from, SyncMark* to) {
  if (from == to) return;
  if (erase(s, span(from, to)) != kDone) {
    report_error("BACKTRACK", "VDS_FRM unexpected");
    rule_abort();
  }
}

// Whether p can be reached from m leftwards in Ms, crossing its tokens and marks.
bool ms_reaches_left(SyncMark* m, const SyncMark* p) {
  if (!is_defined(m, Stream::Ms) || !is_defined(p, Stream::Ms)) return false;
  for (SyncMark* q = m; q != nullptr; q = prev_sync(q, Stream::Ms)) {
    if (q == p) return true;
  }
  return false;
}

// The mark of s that the cut keeps: the nearest at or left of the rendered end, one token
// further left when a token ends there, so that the last target stays to interpolate from.
SyncMark* kept_mark(Stream s, SyncMark* range_end) {
  SyncMark* p = nearest_left(s, range_end);
  if (p == nullptr) return nullptr;
  if (Link l = left_link(p, s); l.is_token()) p = l.token()->left;
  return p;
}

// The Ms tokens right behind the start, up to where the cut reached, once nothing else lies
// before them.
void trim_time_stream() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  SyncMark* m = e.ms_delete_end;
  if (SyncMark* first = next_empty_mark(Stream::morph, v.tessel_start)) m = first;
  SyncMark* q = v.utterance_start;
  for (int i = 0; i < 2 && q != nullptr; ++i) {
    Token* t = first_token_right(Stream::Ms, q, nullptr);
    q = t != nullptr ? t->right : nullptr;
  }
  if (q == nullptr || m == nullptr) return;
  project(q, {Stream::morph});
  if (next_empty_mark(Stream::morph, q) == m && ms_reaches_left(m, q)) {
    erase(Stream::Ms, span(q, m));
  }
}

}  // namespace

int announce_to_synthesizer() {
  EngineVars& e = engine_vars();
  return render(e.output_file_number, vars().tessel_start, vars().tessel_start, e.synth_duration,
                e.synth_start);
}

int set_synth_settings(const std::uint8_t* k) {
  EngineVars& e = engine_vars();
  RuleVars& v = vars();
  const int sr = static_cast<int>(klatt_field(k, Field::klatt_sr));
  const int gender = static_cast<int>(klatt_field(k, Field::klatt_gender));
  const double head = klatt_field(k, Field::klatt_hed_size);
  const double gain = klatt_field(k, Field::klatt_gain_fac);
  e.synth_sample_rate = sr;
  e.synth_frame_ms = klatt_field(k, Field::klatt_frame_dur);
  e.synth_formants = formant_count(gender, head, sr);
  e.synth_gain = sr == 8000 ? gain * 0.63 : gain;
  const FormantRow row = formant_row(e.synth_formants, gender);
  e.synth_df1 = row.df1;
  e.synth_btz = row.btz;
  e.synth_b3f = row.b3f;
  e.synth_b4f = row.b4f;
  // A voice command can set any gain, but beyond this the synthesizer's 32-bit filters wrap
  // around and the speech turns to noise; no preset comes near it (the highest is 5.5 dB).
  e.synth_gain_go = std::min(row.base + (e.synth_gain - 100) * 0.25, kLoudestOverallGain);
  e.synth_gain_gh = 6;
  e.synth_gain_gv = -5;
  // The small female head is asked of the voice in force, not of k.
  const bool small_female = v.current_voice.get(Field::klatt_gender) == 1 &&
                            v.current_voice.get_real(Field::klatt_hed_size) < 3;
  e.synth_gain_gf = gender == 0 || small_female ? 0 : -10;
  return kDone;
}

int run_synthesizer(int file, SyncMark* from, SyncMark* to, double total, double so_far) {
  Procedure proc;
  if (!proc) return kFailed;
  EngineVars& e = engine_vars();
  std::array<std::uint8_t, record_size(Stream::klatt)> none{};  // every field 0
  const std::uint8_t* k = none.data();
  if (SyncMark* at = nearest_right(Stream::klatt, from)) {
    if (TokenAt t = token_right(Stream::klatt, at)) k = t.record();
  }
  set_synth_settings(k);
  if (e.zero_pad == 1) total = so_far = 0.0;
  if (e.synthesis_off == 0 && render(file, from, to, total, so_far) != 0) {
    return proc.done(kFailed);
  }
  if (vars().streaming_flag == 1 && e.keep_synthesized == 0) delete_synthesized();
  return proc.done(kDone);
}

int delete_synthesized() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  e.cut_reached_start = 0;
  for (Stream s : {Stream::phone, Stream::syllable, Stream::word}) {
    erase_or_stop(s, v.utterance_start, v.word_left);
  }
  for (Stream s : {Stream::inp, Stream::klatt, Stream::morph, Stream::nucleus}) {
    erase_or_stop(s, v.utterance_start, v.word_right);
  }
  project(v.word_right, {Stream::morph});
  e.ms_delete_end = v.word_right;
  for (int i = index_of(Stream::F0); i <= index_of(Stream::acoust_nuc); ++i) {
    const auto s = static_cast<Stream>(i);
    Mark p = kept_mark(s, e.synth_range_right);
    if (!p) continue;
    if (p.get() != v.utterance_start.get()) erase(s, span(v.utterance_start, p));
    delete_stream_part(p);
    if (s == Stream::TL && ms_reaches_left(e.ms_delete_end, p)) e.ms_delete_end = p.get();
  }
  if (e.cut_reached_start == 0) trim_time_stream();
  e.cut_reached_start = 0;
  return proc.done(kDone);
}

int delete_stream_part(SyncMark* p) {
  EngineVars& e = engine_vars();
  if (e.cut_reached_start == 1) return kDone;
  if (p == vars().utterance_start.get()) {
    e.cut_reached_start = 1;
  } else {
    project(p, {Stream::morph});
  }
  return kDone;
}

int synthesize_chunks(int file, double so_far) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  run_stage(stages().reset_param_streams);
  // From the first voice token to the last. The empty marks of the voice stream at either end
  // stay: input_start is one of them, and the sentence is cleared up to it in every stream.
  SyncMark* a = gap_rightmost(Stream::klatt, v.tessel_start);
  SyncMark* b = gap_leftmost(Stream::klatt, v.tessel_end);
  // The pause behind the last word lies beyond its voice token, on the time stream's last stretch.
  std::int32_t total = duration(a, b);
  if (is_defined(v.tessel_end, Stream::Ms)) {
    SyncMark* timed_end = gap_leftmost(Stream::Ms, v.tessel_end);
    const std::int32_t whole = duration(a, timed_end);
    if (total != kNoDuration && whole != kNoDuration && whole > total) {
      b = timed_end;
      total = whole;
    }
  }
  const double ms = total == kNoDuration ? 0.0 : total;
  return proc.done(run_synthesizer(file, a, b, ms, so_far));
}

}  // namespace korvan
