// The pitch register of an intonation phrase: its baseline and range, set up when the phrase's
// first word group is processed, narrowed or widened by wind sizes and base levels, and lowered
// word by word (declination).
//
// The register varies a little from phrase to phrase: variation_step walks 0, 7, 14, 21, 18, ...
// through the four setting steps, so no two phrases start on quite the same baseline and range.
// Declination counts weighted phones (a phone of an unstressed word weighs a quarter) and turns
// the count into one step at every primary-stressed syllable of a content word: range and
// baseline shrink by a factor per phone, faster while the register sits high.
#include <cmath>

#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

int voice(Field f) { return vars().current_voice.get(f); }

// The register sits high: its reference lies below the middle of the range.
bool register_high() {
  RuleVars& v = vars();
  return v.f0_reference < v.f0_baseline + 0.5 * v.f0_range;
}

// The phrase's own wind size and base level, B first.
void apply_phrase_levels(int base, int wind) {
  RuleVars& v = vars();
  if (base == 0) {
    v.phrase_base_level = 0;
    set_phrase_baseline();
  } else if (base != -1) {
    v.phrase_base_level = base;
    apply_base_level();
  }
  if (wind == 0) {
    v.phrase_wind_size = 0;
    set_phrase_range();
  } else if (wind != -1) {
    v.phrase_wind_size = wind;
    apply_wind_size();
  }
}

void reset_phrase_state() {
  RuleVars& v = vars();
  v.decline_mark = v.phrase_left;
  v.decline_count = 0;
  v.variation_step = 0;
  v.postnuclear_mode = 0;
  v.headless_group = 0;
  v.postnuclear_compression = 0.15;
  v.stressed_word_weight = 1.0;
  v.unstressed_word_weight = 0.25;
  v.range_decline_fast = 0.995;
  v.baseline_decline_fast = 0.997;
  v.range_decline_slow = 0.997;
  v.baseline_decline_slow = 0.999;
}

// Every phone of word w adds its weight; a primary-stressed syllable of a content word that
// begins at a phone turns the count into a declination step.
void count_word_phones(const TokenAt& w) {
  RuleVars& v = vars();
  const double weight = phone_weight(w);
  const bool content = !w.has(Field::word_function, Function::funct);
  for (TokenAt ph = token_inside(Stream::phone, w.left(), w.right()); ph;
       ph = token_inside(Stream::phone, ph.right(), w.right())) {
    v.decline_count += weight;
    if (!content || token_right(Stream::syllable, syllable_mark_before(ph.left())).value() != 1) {
      continue;
    }
    double t = v.decline_count;
    decline_pitch(t);
    v.decline_count = t;
    v.phone_left = ph.left();
  }
}

SyncMark* word_gap_end(SyncMark* m) {
  return m != nullptr && is_defined(m, Stream::word) ? gap_rightmost(Stream::word, m) : m;
}

}  // namespace

int set_phrase_range() {
  RuleVars& v = vars();
  v.f0_range = voice(Field::klatt_f0_wind) + 2 * v.variation_step;
  // A phrase that does not begin a sentence is a little narrower.
  if (!gap_right_has(Stream::inton_phr, v.phrase_left, Stream::sentence)) v.f0_range -= 10;
  v.variation_step += 7;
  if (v.variation_step >= 10) v.variation_step -= 10;
  return kDone;
}

int set_phrase_baseline() {
  RuleVars& v = vars();
  v.f0_baseline = voice(Field::klatt_f0_base) + v.variation_step;
  // At most 10, not at least: a step above 10 is kept, so the baseline's walk differs from the
  // range's.
  v.variation_step += 7;
  if (v.variation_step <= 10) v.variation_step -= 10;
  v.f0_reference = 1.1 * v.f0_baseline;
  return kDone;
}

int apply_wind_size() {
  RuleVars& v = vars();
  const int w = v.phrase_wind_size;
  v.f0_range /= 2 * std::pow(0.86, w);
  v.f0_baseline *= w >= 5 ? 1.05 - 0.01 * w : 0.95 + 0.01 * w;
  v.f0_reference = 1.1 * v.f0_baseline;
  return kDone;
}

int apply_base_level() {
  RuleVars& v = vars();
  v.f0_baseline /= 2 * std::pow(0.86, v.phrase_base_level);
  v.f0_reference = 1.1 * v.f0_baseline;
  return kDone;
}

int decline_pitch(double& t) {
  RuleVars& v = vars();
  if (register_high()) {
    v.f0_range *= std::pow(v.range_decline_fast, t);
    v.f0_baseline *= std::pow(v.baseline_decline_fast, t);
  } else {
    v.f0_range *= std::pow(v.range_decline_slow, t);
    v.f0_baseline *= std::pow(v.baseline_decline_slow, t);
  }
  t = 0;
  return kDone;
}

int phrase_setup() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (SyncMark* k = nearest_right(Stream::klatt, v.phrase_left)) v.current_voice.copy_from(k);
  reset_phrase_state();
  v.f0_fall_limit = voice(Field::klatt_f0_wind) * 1.25;
  set_phrase_range();
  set_phrase_baseline();
  const TokenAt phrase = current_phrase();
  const int base = phrase.get(Field::inton_phr_base_level);
  const int wind = phrase.get(Field::inton_phr_wind_size);
  if (base != -1 || wind != -1) {
    apply_phrase_levels(base, wind);
  } else if (v.f0_reference > v.f0_baseline + 0.5 * v.f0_range) {
    // Both kept from the phrase before: its wind size and base level again.
    set_phrase_range();
    apply_wind_size();
    set_phrase_baseline();
    apply_base_level();
  }
  return proc.done(kDone);
}

int word_reference_levels() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* end = word_gap_end(v.intonation_group_right);
  for (TokenAt w = token_inside(Stream::word, word_gap_end(v.decline_mark), end); w;
       w = token_inside(Stream::word, w.right(), end)) {
    v.word_left = w.left();
    v.word_right = w.right();
    count_word_phones(w);
  }
  v.decline_mark = end;
  return proc.done(kDone);
}

}  // namespace korvan
