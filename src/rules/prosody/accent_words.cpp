// The nuclear word of a phrase, the targets that open the phrase, and the filling target of an
// unaccented head word.
//
// The nuclear word is the last word of the phrase whose stress level marks it (2 or more); the
// normaliser gives every phrase one. A phrase that opens on unstressed words starts a little
// above the middle of the range and steps down at its second word ("in the house": 0.5 at "in",
// 0.4 at "the"). An unaccented head word gets one target on the way from the previous target to
// the next accent, interpolated in time when that accent lies lower.
#include <algorithm>

#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

int stress_level(const TokenAt& w) { return w.get(Field::word_stress_level); }

bool inside_phrase(SyncMark* m) {
  return m != nullptr && !lies_before(m, vars().phrase_left) &&
         !lies_before(vars().phrase_right, m);
}

// Unmeasurable stretches count as no time.
int known_ms(SyncMark* a, SyncMark* b) {
  const int d = span_ms(a, b);
  return d == kNoDuration ? 0 : d;
}

}  // namespace

int find_nuclear_word() {
  Procedure proc{Stream::inton_phr};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  for (TokenAt w = token_left(Stream::word, phrase_last_word_mark()); w && inside_phrase(w.left());
       w = token_left(Stream::word, w.left())) {
    if (stress_level(w) > 1) {
      v.nuclear_word_left = w.left();
      break;
    }
  }
  if (!v.nuclear_word_token.copy_from(v.nuclear_word_left)) return proc.done(kFailed);
  v.nuclear_word_number = v.nuclear_word_token.get(Field::word_name);
  return proc.done(kDone);
}

int initial_f0_target() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const TokenAt first = token_right(Stream::word, v.phrase_left);
  if (!first || stress_level(first) != 0) return proc.done(kFailed);
  accent_target(v.phrase_left, 0.1, 0.5);
  const TokenAt second = token_right(Stream::word, first.right());
  if (!second || !inside_phrase(second.right()) || stress_level(second) != 0) {
    return proc.done(kDone);
  }
  if (count_between(Stream::phone, first.right(), v.group_right, 1) > 0) {
    v.initial_target_pending = 0;
    accent_target(first.right(), 0.1, 0.4);
  } else {
    // The second word is not pronounced yet: its target waits for the next group.
    v.initial_target_pending = 1;
    v.pending_initial_mark = first.right();
  }
  return proc.done(kDone);
}

int delayed_initial_target() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  accent_target(v.pending_initial_mark, 0.1, 0.4);
  v.initial_target_pending = 0;
  return proc.done(kDone);
}

int prenuclear_word() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  place_prenuclear_accent();
  if (v.head_word_token.get(Field::word_d_step) == static_cast<int>(Downstep::down)) {
    v.phrase_wind_size = 3;
    apply_wind_size();
  }
  return proc.done(kDone);
}

bool focus_shift_applies(const TokenAt& w) {
  return w.has(Field::word_focus, Focus::foc) && !lies_before(vars().nuclear_word_left, w.right());
}

double focus_time_shift(double q, const TokenAt& w) {
  if (!focus_shift_applies(w)) return q;
  return is_question_phrase() ? q - 0.2 : q + 0.2;
}

int next_accent_level(SyncMark* a, PointerVar& next, double& h) {
  RuleVars& v = vars();
  int accent = static_cast<int>(Accent::h);
  for (TokenAt w = token_right(Stream::word, v.word_right); w && inside_phrase(w.right());
       w = token_right(Stream::word, w.right())) {
    if (stress_level(w) != 0) {
      next.mark = w.left();
      accent = accent_of(w);
      break;
    }
  }
  const bool hls = accent == static_cast<int>(Accent::hls);
  const bool lhs = accent == static_cast<int>(Accent::lhs);
  if (a == v.nuclear_word_left.get()) {
    h = hls ? 0.95 : lhs ? 0.15 : 0.5;
  } else {
    h = hls ? 1.0 : lhs ? 0.0 : 0.5;
  }
  return kDone;
}

int word_time_span(SyncMark* from, SyncMark* mid, SyncMark* to, double& a, double& b) {
  RuleVars& v = vars();
  a = known_ms(from, mid);
  if (v.whole_sentence_group == 1) {
    b = known_ms(mid, to);
    return kDone;
  }
  // The words after the group are not timed yet: their estimates stand in.
  b = 0;
  SyncMark* start = nearest_left(Stream::word, mid);
  for (TokenAt w = token_inside(Stream::word, start, to); w;
       w = token_inside(Stream::word, w.right(), to)) {
    b += w.get(Field::word_wrddur);
  }
  b -= known_ms(start, mid);
  return kDone;
}

int unaccented_head_target() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const int r = [&] {
    // Only over empty marks of F0 from the word's start to its end: a word that holds a target,
    // or whose start is no mark of F0, gets none.
    if (!same_gap(Stream::F0, v.word_left, v.word_right)) return kFailed;
    const TokenAt previous =
        token_left(Stream::F0, nearest_left(Stream::F0, v.accent_nucleus_mark));
    double h0 = previous ? relative_height(previous) : 0.3;
    SyncMark* x = previous ? nearest_left(Stream::word, previous.left()) : v.tessel_start.get();
    h0 = std::clamp(h0, 0.3, 0.7);
    Mark next;
    double h1 = 0;
    next_accent_level(v.accent_nucleus_mark, next, h1);
    double p = h0;
    if (h1 < h0) {
      // No accented word follows in the phrase: the level falls towards the phrase's end.
      if (!next) next = v.phrase_right.get();
      double a = 0;
      double b = 0;
      word_time_span(x, v.word_left, next, a, b);
      if (a + b > 0) p = h0 + (h1 - h0) * a / (a + b);
    }
    return accent_target(v.accent_nucleus_mark, 0.75, p);
  }();
  v.accent_offset_mark = nullptr;
  return proc.done(r);
}

}  // namespace korvan
