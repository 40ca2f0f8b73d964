// The first duration stage of a word group: the transition interval behind every phone.
//
// The walk goes through the group's phones from left to right. Behind a phone P that has a right
// neighbour Q it puts a new phone-stream mark T right after P's right mark R, so that R..T is an
// empty stretch of the phone stream, and lays over it one Ms token (the transition's length, from
// phone_duration) and one TL token 0. T also becomes a syllable mark where R is one, and nucleus
// marks move from R to T, so that a nucleus begins behind the transition before it.
//
// An /h/ gets no transition of its own: it becomes an aspiration interval of the phone after it.
// Between two touching phones ("ahead") the /h/ token is removed and its stretch keeps the
// interval; behind an empty stretch of the phone stream, or at the utterance start ("he"), the /h/
// is merged into the next phone, which then spans both and remembers the /h/ in diaph_ghost.
#include "rules/prosody/duration_rules.h"
#include "rules/prosody/prosody.h"
#include "rules/text/inp_text.h"
#include "tessel/core/projection.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr Stream kPhone = Stream::phone;

bool is_h(SyncMark* m) { return PhoneContext(m, nullptr) == 'h'; }

// The /h/ right of t and the phone V after it become one token, a copy of V over t..V's right
// mark; a vowel's nucleus is stretched over the /h/. Then the interval from..t is laid.
void merge_h(SyncMark* from, SyncMark* t) {
  RuleVars& v = vars();
  PhoneContext vowel = PhoneContext(t, nullptr).next();
  if (!vowel) return;
  v.phone_token.copy_from(vowel.left());
  if (vowel.is("{vow}")) {
    SyncMark* at = nearest_right(Stream::nucleus, t);
    if (Token* nuc = at != nullptr ? first_token_right(Stream::nucleus, at, nullptr) : nullptr) {
      write_value(Stream::nucleus, t, nuc->right, static_cast<std::uint8_t>(NucleusName::nuc));
    }
  }
  v.phone_token.set(Field::phone_diaph_ghost, DiaphGhost::h);
  write(kPhone, span(t, vowel.right()), v.phone_token);
  h_aspiration_interval(from, t);
}

// R..T is an empty stretch already: the transition goes there, unless an /h/ follows it.
void time_existing_gap(SyncMark* r, SyncMark* t) {
  if (is_h(t)) {
    merge_h(r, t);
    return;
  }
  int dur = 0;
  phone_duration(dur);
  write(Stream::Ms, span(r, t), dur);
}

// Defines t in s right after r.
void define_after(Stream s, SyncMark* r, SyncMark* t) {
  MachineState& m = machine_state();
  m.left = Position(r).timepoint();
  m.right = Position(t).timepoint();
  project_right_after_left(s);
}

bool inside_nucleus(SyncMark* m) {
  if (is_defined(m, Stream::nucleus)) return false;
  SyncMark* before = nearest_left(Stream::nucleus, m);
  Token* t = before != nullptr ? right_link(before, Stream::nucleus).token() : nullptr;
  return t != nullptr && !token_is_gap(Stream::nucleus, t);
}

// The nucleus marks at R move to T, so the interval R..T lies outside the nucleus behind it.
void keep_nucleus_off(SyncMark* r, SyncMark* t) {
  if (inside_nucleus(t) && !inside_nucleus(r)) {
    define_after(Stream::nucleus, r, t);
    leave_stream(r, Stream::nucleus);
  }
}

// P touches its neighbour Q: a new mark T behind P holds the transition.
void time_touching(SyncMark* r) {
  RuleVars& v = vars();
  PhoneContext q(r, nullptr);
  if (q == 'h') {
    SyncMark* t = q.right();
    v.phone_time_mark = t;
    h_aspiration_interval(r, t);
    erase(kPhone, span(r, t));
    if (PhoneContext after(t, nullptr); after) {
      set(kPhone, Field::phone_diaph_ghost, after.span(), DiaphGhost::h);
    }
    return;
  }
  SyncMark* t = split_after(kPhone, r);
  v.phone_time_mark = t;
  // T joins the syllable marks before the table is asked, so that a syllable boundary at T and
  // one at R agree.
  const bool syllable_end = boundary_right(r, Stream::syllable);
  if (syllable_end) define_after(Stream::syllable, r, t);
  int dur = 0;
  phone_duration(dur);
  // Before a pause T must lie on this side of the pause's own length, also where no syllable
  // ends ("Go, ." puts two pauses side by side): projected into the pause it stops the sentence.
  if (q == '#') define_after(Stream::Ms, r, t);
  if (is_defined(r, Stream::nucleus) && !left_link(r, Stream::nucleus).is_mark() &&
      !right_link(r, Stream::nucleus).is_mark()) {
    define_after(Stream::nucleus, r, t);
  }
  write(Stream::Ms, span(r, t), dur);
  write(Stream::TL, span(r, t), 0);
  keep_nucleus_off(r, t);
}

// One phone step; the mark from which the walk goes on.
SyncMark* time_phone() {
  RuleVars& v = vars();
  v.h_aspiration_flag = 0;
  SyncMark* start = v.utterance_start;
  if (start != nullptr && next_empty_mark(kPhone, start) != nullptr) {
    SyncMark* t = gap_rightmost(kPhone, start);
    if (is_h(t) && PhoneContext(t, nullptr).next()) {
      v.phone_time_mark = t;
      merge_h(start, t);
      v.phone_right = start;
      return t;
    }
  }
  SyncMark* r = v.phone_right;
  if (SyncMark* t = next_empty_mark(kPhone, r)) {
    v.phone_time_mark = t;
    time_existing_gap(r, t);
    return t;
  }
  time_touching(r);
  return v.phone_time_mark;
}

bool in_gap_at(SyncMark* m, SyncMark* edge) {
  for (SyncMark* g = edge; g != nullptr; g = next_empty_mark(kPhone, g)) {
    if (g == m) return true;
  }
  return false;
}

}  // namespace

int assign_durations() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (v.text_scan_mark) {
    for (int s = 0; s < kStreamCount; ++s) project(v.text_scan_mark, {stream_at(s)});
  }
  v.phone_left = gap_end_at(kPhone, v.group_left);
  SyncMark* end = gap_end_at(kPhone, v.group_right);
  while (v.phone_left && v.phone_left.get() != end) {
    Token* p = right_link(v.phone_left, kPhone).token();
    if (p == nullptr) break;
    v.phone_right = p->right;
    if (first_token_right(kPhone, p->right, nullptr) == nullptr) {
      v.phone_left = step_over_token(kPhone, v.phone_left, end);
      continue;
    }
    if (in_gap_at(v.phone_left, v.group_right)) break;
    SyncMark* t = time_phone();
    v.phone_left = gap_rightmost(kPhone, t);
  }
  return proc.done(kDone);
}

int h_aspiration_interval(SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  SyncMark* at = nearest_left(Stream::word, to);
  TokenAt word{at != nullptr ? right_link(at, Stream::word).token() : nullptr, Stream::word};
  int ms = 75;
  if (PhoneContext(to, nullptr).stressed() && word && word.get(Field::word_stress_level) > 0) {
    ms = 90;
  } else if (word.has(Field::word_function, Function::funct)) {
    ms = 50;
  }
  write(Stream::Ms, span(from, to), ms);
  write(Stream::AV, span(from, to), 0);
  write(Stream::AF, span(from, to), 0);
  write(Stream::TL, span(from, to), 0);
  write(Stream::AH, span(from, to), 52);
  project(to, {Stream::B1, Stream::B2, Stream::B3, Stream::B4, Stream::B5});
  vars().h_aspiration_flag = 1;
  return proc.done(kDone);
}

}  // namespace korvan
