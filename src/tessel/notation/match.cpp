// The pattern matcher. See match.h for the algorithm; here, a sequence is a half-open range of
// steps [lo, hi), and the rest of the pattern behind the current sequence is a Continuation
// chain: each entry either resumes a range or repeats a group once more.
#include "tessel/notation/match.h"

#include "tessel/machine/cursor.h"
#include "tessel/machine/state.h"

namespace korvan {
namespace {

struct Continuation {
  int lo;
  int hi;
  const Continuation* next;
  int repeat_of = -1;               // a repeated group to try once more before [lo, hi)
  const SyncMark* start = nullptr;  // where that repetition began, to stop empty loops
};

class Matcher {
 public:
  Matcher(const PatternStep* steps, bool forwards) : steps_(steps), forwards_(forwards) {}

  bool sequence(int lo, int hi, const Continuation* k);

 private:
  MatchCursor& cursor() { return machine_state().cursor; }
  bool resume(const Continuation* k);
  bool atom(int e);
  bool token_matches(int e, int i, const Token* t, Stream s) const;
  bool repeat_atom(int e, int lo, int hi, const Continuation* k);
  static SyncMark* behind_previous_token(const MatchCursor& c);
  bool group(int e, int lo, int hi, const Continuation* k);
  bool group_again(const Continuation* k);
  bool negation(int e, int lo, int hi, const Continuation* k);

  // The element a sequence takes next: its first one forwards, its last one backwards.
  int pick(int lo, int hi) const {
    if (forwards_) return lo;
    int e = lo;
    while (e + steps_[e].size < hi) e += steps_[e].size;
    return e;
  }

  const PatternStep* steps_;
  bool forwards_;
};

bool Matcher::resume(const Continuation* k) {
  if (k == nullptr) return true;
  if (k->repeat_of >= 0) return group_again(k);
  return sequence(k->lo, k->hi, k->next);
}

bool Matcher::sequence(int lo, int hi, const Continuation* k) {
  if (lo >= hi) return resume(k);
  int e = pick(lo, hi);
  int rest_lo = forwards_ ? e + steps_[e].size : lo;
  int rest_hi = forwards_ ? hi : e;
  const PatternStep& st = steps_[e];
  switch (st.op) {
    case PatternOp::edge: {
      MatchCursor saved = cursor();
      bool blocked = cursor_step_token(true) == 0;
      cursor() = saved;
      return blocked && sequence(rest_lo, rest_hi, k);
    }
    case PatternOp::negation:
      return negation(e, rest_lo, rest_hi, k);
    case PatternOp::group:
      return group(e, rest_lo, rest_hi, k);
    case PatternOp::branch:
      return false;  // never reached: groups enter their branches
    default:
      return repeat_atom(e, rest_lo, rest_hi, k);
  }
}

// Longest first. A repeated atom crosses one token per pass (the parser merges no repeated
// letter into a literal run), so the longest run is crossed in a loop and shortened one token at
// a time by walking back to the token before: a run of any length costs no stack.
bool Matcher::repeat_atom(int e, int lo, int hi, const Continuation* k) {
  Repeat r = steps_[e].repeat;
  MatchCursor start = cursor();
  if (r == Repeat::once) {
    if (atom(e) && sequence(lo, hi, k)) return true;
    cursor() = start;
    return false;
  }
  MatchCursor here = start;
  int count = 0;
  while (atom(e)) {
    here = cursor();
    ++count;
  }
  for (int least = r == Repeat::plus ? 1 : 0; count >= least; --count) {
    cursor() = here;
    if (sequence(lo, hi, k)) return true;
    if (count > 1) here.mark = behind_previous_token(here);
    if (count == 1) here = start;
  }
  cursor() = start;
  return false;
}

// The cursor's place one token earlier in a run: behind the token before the one it crossed
// last, across the empty marks between them.
SyncMark* Matcher::behind_previous_token(const MatchCursor& c) {
  bool rightwards = c.direction == Direction::rightwards;
  Link crossed = rightwards ? left_link(c.mark, c.stream) : right_link(c.mark, c.stream);
  SyncMark* m = rightwards ? crossed.token()->left : crossed.token()->right;
  for (;;) {
    Link back = rightwards ? left_link(m, c.stream) : right_link(m, c.stream);
    if (back.is_token()) return m;
    m = back.mark();
  }
}

// Crosses the tokens of one atom: one token, or each token of a literal run in scan order.
bool Matcher::atom(int e) {
  int n = steps_[e].op == PatternOp::literal ? steps_[e].count : 1;
  for (int i = 0; i < n; ++i) {
    if (cursor_skip_empty(true) == 0) return false;
    const MatchCursor& c = cursor();
    Link next = c.direction == Direction::rightwards ? right_link(c.mark, c.stream)
                                                     : left_link(c.mark, c.stream);
    if (!token_matches(e, forwards_ ? i : n - 1 - i, next.token(), c.stream)) return false;
    if (cursor_step(true, true) == 0) return false;
  }
  return true;
}

bool Matcher::token_matches(int e, int i, const Token* t, Stream s) const {
  if (t == nullptr) return false;
  const PatternStep& st = steps_[e];
  const std::uint8_t* data = token_data(t);
  switch (st.op) {
    case PatternOp::any:
      return true;
    case PatternOp::literal:
      return data[field_offset(s, 0)] == st.values[i];
    case PatternOp::feature:
      return (data[field_offset(s, st.field)] == st.values[0]) != st.negated;
    case PatternOp::set: {
      std::uint8_t v = data[field_offset(s, 0)];
      bool in = false;
      for (int j = 0; j < st.count; ++j) in = in || st.values[j] == v;
      return in != st.negated;
    }
    default:
      return false;
  }
}

bool Matcher::group(int e, int lo, int hi, const Continuation* k) {
  const PatternStep& st = steps_[e];
  if (st.repeat == Repeat::star) {
    Continuation loop{lo, hi, k, e, nullptr};
    return group_again(&loop);
  }
  // Once, or the first pass of a plus, after which the group may repeat.
  MatchCursor saved = cursor();
  Continuation after{lo, hi, k};
  Continuation loop{lo, hi, k, e, saved.mark};
  const Continuation* then = st.repeat == Repeat::plus ? &loop : &after;
  for (int b = e + 1; b < e + st.size; b += steps_[b].size) {
    if (sequence(b + 1, b + steps_[b].size, then)) return true;
    cursor() = saved;
  }
  return false;
}

// After a pass through a repeated group: another pass if one matches and the rest matches
// behind it, else the rest from here. A pass that consumed nothing ends the repetition.
bool Matcher::group_again(const Continuation* k) {
  MatchCursor saved = cursor();
  if (saved.mark != k->start) {
    int e = k->repeat_of;
    Continuation more{k->lo, k->hi, k->next, e, saved.mark};
    for (int b = e + 1; b < e + steps_[e].size; b += steps_[b].size) {
      if (sequence(b + 1, b + steps_[b].size, &more)) return true;
      cursor() = saved;
    }
  }
  return sequence(k->lo, k->hi, k->next);
}

bool Matcher::negation(int e, int lo, int hi, const Continuation* k) {
  MatchCursor saved = cursor();
  bool inner = sequence(e + 1, e + steps_[e].size, nullptr);
  cursor() = saved;
  return !inner && sequence(lo, hi, k);
}

}  // namespace

bool match_pattern(const PatternStep* steps, int size, MatchCursor& c) {
  MachineState& m = machine_state();
  MatchCursor outer = m.cursor;
  m.cursor = c;
  Matcher matcher(steps, c.direction == Direction::rightwards);
  bool ok = matcher.sequence(0, size, nullptr);
  if (ok) c = m.cursor;
  m.cursor = outer;
  return ok;
}

bool can_cross_token(MatchCursor c) {
  MachineState& m = machine_state();
  MatchCursor outer = m.cursor;
  m.cursor = c;
  bool ok = cursor_step_token(true) != 0;
  m.cursor = outer;
  return ok;
}

}  // namespace korvan
