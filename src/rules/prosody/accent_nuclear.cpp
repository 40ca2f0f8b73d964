// The nuclear accent: its syllable, its onset and peak targets, the widening of the range that
// makes the nucleus the phrase's most prominent pitch movement, downstep, and whether the phrase
// tone follows in this group or the next.
//
// The peak comes early in a phrase-initial nuclear word that other words follow ("BOTH of them")
// and late in a focused one; a low accent has no peak but a valley. A focused nucleus also
// lengthens its syllable by a fifth and widens the range by a wind size of 6 to 8 (by its stress
// level); every nucleus widens it by a wind size of 5. The phrase tone needs two syllables after
// the accented one (or words still to come); when the group holds none of them it is placed with
// the next group.
#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

bool accent_is(Accent x) { return accent_of(nuclear_word()) == static_cast<int>(x); }
bool low_accent() { return accent_is(Accent::l) || accent_is(Accent::lsh); }
bool high_start() { return accent_is(Accent::h) || accent_is(Accent::hls); }
bool focused() { return nuclear_word().has(Field::word_focus, Focus::foc); }

double onset_height(int row) {
  if (row == 1) return high_start() ? 0.98 : accent_is(Accent::lhs) ? 0.0 : 0.25;
  if (row == 2) return high_start() ? 0.85 : 0.35;
  return accent_is(Accent::lhs) ? 0.15 : accent_is(Accent::hls) ? 0.95 : 0.5;
}

// The word before the nuclear word, through a sonorant or nasal, runs straight into its nucleus.
bool joined_to_previous_word(SyncMark* onset) {
  RuleVars& v = vars();
  if (!same_gap(Stream::phone, v.nuclear_word_left, v.nuclear_nucleus_mark)) return false;
  PhoneContext before(onset, nullptr);
  if (!before.is("{son}") && !before.is("{nas}")) return false;
  const TokenAt previous = token_left(Stream::word, v.nuclear_word_left);
  return previous && !previous.has(Field::word_function, Function::funct);
}

void onset_target() {
  RuleVars& v = vars();
  const TokenAt before = token_left(Stream::phone, v.nuclear_nucleus_mark);
  v.phone_left = before && !lies_before(before.left(), v.phrase_left)
                     ? before.left()
                     : v.nuclear_nucleus_mark.get();
  v.phone_left = extend_onset(v.phone_left);
  if (v.phone_left.get() == v.nuclear_nucleus_mark.get()) {
    accent_target(v.phone_left, 0.02, onset_height(1));
  } else if (joined_to_previous_word(v.phone_left)) {
    accent_target(v.phone_left, 0.9, onset_height(2));
  } else {
    const double q = PhoneContext(v.phone_left, nullptr).is("{vow}") ? 0.5 : 0.1;
    accent_target(v.phone_left, q, onset_height(3));
  }
}

double peak_time() {
  RuleVars& v = vars();
  const TokenAt w = nuclear_word();
  const bool opens_phrase = same_gap(Stream::word, v.nuclear_word_left, v.phrase_left);
  const bool last = same_gap(Stream::word, w.right(), phrase_last_word_mark());
  if (opens_phrase && !last) return 0.6;
  if (opens_phrase) return low_accent() ? 0.15 : 0.35;
  if (low_accent()) return 0.1;
  if (last) return 0.5;
  if (w.get(Field::word_stress_level) > 3) return 0.85;
  if (focused()) return 0.7;
  return 0.4;
}

void widen_range() {
  RuleVars& v = vars();
  if (focused()) {
    const int level = nuclear_word().get(Field::word_stress_level);
    v.phrase_wind_size = level == 3 ? 6 : level == 4 ? 7 : 8;
    apply_wind_size();
  }
  v.phrase_wind_size = 5;
  apply_wind_size();
}

// The last primary-stressed syllable after the first one, with no other after it in the word.
SyncMark* second_peak() {
  RuleVars& v = vars();
  SyncMark* last = nullptr;
  for (SyncMark* s = syllable_start(1, v.nuclear_syllable_end, nuclear_word().right()); s;
       s = syllable_start(1, token_right(Stream::syllable, s).right(), nuclear_word().right())) {
    last = s;
  }
  return last;
}

void lsh_completion() {
  RuleVars& v = vars();
  SyncMark* end = nearest_left(Stream::syllable, v.phrase_right);
  const int after = count_between(Stream::syllable, v.nuclear_syllable_end, end, 2);
  accent_target(v.nuclear_nucleus_mark, after == 1 ? 0.99 : 0.45, 1.0);
}

// Whether a phrase tone follows the accent: two syllables after it, or words still to come.
bool phrase_tone_follows() {
  RuleVars& v = vars();
  SyncMark* accent_end = v.nuclear_syllable_end;
  if (count_between(Stream::syllable, accent_end, v.group_right, 2) >= 2) return true;
  const int words_after = count_between(Stream::word, v.group_right, phrase_last_word_mark(), 2);
  if (words_after >= 2) return true;
  if (words_after != 1) return false;
  const TokenAt next = token_inside(Stream::word, v.group_right, phrase_last_word_mark());
  return count_between(Stream::syllable, accent_end, next.right(), 2) >= 2;
}

}  // namespace

int nuclear_accent() {
  Procedure proc;
  if (!proc) return kFailed;
  find_nuclear_syllable();
  nuclear_focus_span();
  nuclear_accent_targets();
  if (group_ends_phrase()) boundary_tone_targets();
  return proc.done(kDone);
}

int find_nuclear_syllable() {
  RuleVars& v = vars();
  if (!nuclear_word()) return kFailed;
  SyncMark* s = syllable_start(1, v.nuclear_word_left, v.word_right);
  if (s == nullptr) s = syllable_start(2, v.nuclear_word_left, v.word_right);
  v.nuclear_syllable_mark = s != nullptr ? s : v.nuclear_word_left.get();
  v.nuclear_nucleus_mark = nearest_right(Stream::nucleus, anchored(v.nuclear_syllable_mark));
  const TokenAt syllable = token_right(Stream::syllable, v.nuclear_syllable_mark);
  if (!syllable) return kFailed;
  v.nuclear_syllable_end = gap_rightmost(Stream::syllable, syllable.right());
  return kDone;
}

int nuclear_focus_span() {
  RuleVars& v = vars();
  if (!focused()) return kFailed;
  SyncMark* s = nearest_left(Stream::syllable, v.nuclear_nucleus_mark);
  const TokenAt syllable = token_right(Stream::syllable, s);
  if (!syllable) return kFailed;
  const int d = span_ms(s, syllable.right());
  if (d == kNoDuration) return kFailed;
  return set_duration(span(s, syllable.right()), static_cast<int>(1.2 * d));
}

int nuclear_accent_targets() {
  Procedure proc{Stream::inton_phr};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (v.nuclear_nucleus_mark.get() == nullptr || !nuclear_word()) return proc.done(kFailed);
  onset_target();
  const double q = peak_time();
  widen_range();
  const double p = low_accent() || accent_is(Accent::hls) ? 0.0 : break_index() > 2 ? 0.75 : 1.0;
  accent_target(v.nuclear_nucleus_mark, q, p);
  if (SyncMark* second = second_peak()) {
    v.nuclear_nucleus_mark = second;
    accent_target(second, q, p);
  }
  if (accent_is(Accent::lsh)) lsh_completion();
  if (nuclear_word().has(Field::word_d_step, Downstep::down)) {
    v.phrase_wind_size = 3;
    apply_wind_size();
  }
  v.phrase_tone_pending = 0;
  if (phrase_tone_follows()) {
    if (count_between(Stream::syllable, v.nuclear_syllable_end, v.group_right, 1) > 0) {
      phrase_tone_target();
    } else {
      v.phrase_tone_pending = 1;
    }
  }
  return proc.done(kDone);
}

}  // namespace korvan
