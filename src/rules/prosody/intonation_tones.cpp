// Phrase tones and boundary tones, the postnuclear groups, and the filling targets over a
// stretch of unaccented words.
//
// The phrase tone follows the nuclear accent in the next nucleus; the phrase's last nucleus gets
// the phrase-tone level once more and then the boundary tone at its very end: a question rises
// (most after a high nuclear accent), a statement with a high break index falls below the
// baseline. After the nucleus every accent rides on the phrase-tone level. A stretch of
// unaccented words holds the level of the target before it until the rise to the next one, or
// sinks to 0.3 at its last word when the next target is not higher.
#include <algorithm>

#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

bool tone_is(Field f, Tone t) { return current_phrase().has(f, t); }

// The level of the phrase tone: high, or by the break index below, on or above the baseline.
double phrase_tone_height(double high) {
  if (tone_is(Field::inton_phr_phr_tone, Tone::h)) return high;
  const int bk = break_index();
  return bk > 2 ? -0.25 : bk == 2 ? 0.0 : 0.25;
}

double boundary_height() {
  const int a = accent_of(nuclear_word());
  if (is_question_phrase()) {
    return a == static_cast<int>(Accent::h) || a == static_cast<int>(Accent::lhs) ? 1.2 : 0.85;
  }
  if (tone_is(Field::inton_phr_bound_tone, Tone::h)) return 0.5;
  if (tone_is(Field::inton_phr_phr_tone, Tone::h)) return 0.7;
  const int bk = break_index();
  return bk > 2 ? -0.5 : bk == 2 ? -0.35 : 0.0;
}

// The nuclear accent's nucleus is the phrase's last one.
bool nucleus_is_last() {
  RuleVars& v = vars();
  const TokenAt n = token_right(Stream::nucleus, v.nuclear_nucleus_mark);
  return n && same_gap(Stream::nucleus, n.right(), nearest_left(Stream::nucleus, v.phrase_right));
}

}  // namespace

int phrase_tone_target() {
  Procedure proc{Stream::inton_phr};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* m = nearest_right(Stream::nucleus, v.nuclear_syllable_end);
  if (m != nullptr && !lies_before(v.phrase_right, m)) {
    v.phrase_tone_mark = gap_rightmost(Stream::nucleus, m);
  }
  const double q = tone_is(Field::inton_phr_phr_tone, Tone::h) ? 0.07 : 0.9;
  v.phrase_tone_level = phrase_tone_height(0.7);
  return proc.done(accent_target(v.phrase_tone_mark, q, v.phrase_tone_level));
}

int postnuclear_words() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (v.phrase_tone_pending == 1) {
    phrase_tone_target();
    v.phrase_tone_pending = 0;
  }
  v.postnuclear_mode = 1;
  if (v.headless_group == 1) return proc.done(boundary_tone_targets());
  if (!group_ends_phrase()) return proc.done(place_postnuclear_accent());
  if (syllable_start(1, v.word_cursor, v.intonation_group_right) != nullptr ||
      syllable_start(2, v.word_cursor, v.intonation_group_right) != nullptr) {
    place_postnuclear_accent();
  }
  return proc.done(boundary_tone_targets());
}

int boundary_tone_targets() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const double q = nucleus_is_last() ? 0.7 : 0.55;
  const TokenAt last = token_left(Stream::nucleus, nearest_left(Stream::nucleus, v.phrase_right));
  if (!last) return proc.done(kFailed);
  v.phone_left = last.left();
  accent_target(v.phone_left, q, phrase_tone_height(0.8));
  return proc.done(accent_target(v.phone_left, 0.99, boundary_height()));
}

}  // namespace korvan
