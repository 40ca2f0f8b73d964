// Matching a compiled pattern by stepping the machine's cursor.
//
// The matcher is a backtracking walk over the pattern's step tree. Each token the pattern
// consumes is crossed with the cursor's guarded steps, so a boundary stream stops a pattern
// exactly where it stops the machine's own scans. Alternatives and repeated groups are tried by
// recursion on copies of the cursor (a cursor is four words), with the rest of the pattern
// carried along as a chain of continuations on the C++ stack: no allocation, no exception, and
// a mismatch simply returns false. A repeated single token is crossed in a loop, so a long run
// of letters costs no stack; only a repeated group recurses once per pass.
//
// A rightwards scan walks the pattern's sequences first to last, a leftwards scan last to
// first, so a left context is written in reading order.
#pragma once

#include "tessel/machine/timepoint.h"
#include "tessel/notation/pattern.h"

namespace korvan {

// Matches p from cursor c. On success the cursor stands behind the matched tokens (in the scan
// direction) and the result is true; on failure c is unchanged.
bool match_pattern(const PatternStep* steps, int size, MatchCursor& c);

template <Stream S>
bool match_pattern(const BasicPattern<S>& p, MatchCursor& c) {
  return match_pattern(p.steps, p.size, c);
}

// Whether the cursor can cross one more token (the opposite of the `$` edge).
bool can_cross_token(MatchCursor c);

}  // namespace korvan
