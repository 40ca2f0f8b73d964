/*
 * Matches table rows against the letters at a mark and writes the phones of the first row that
 * fits. letter_rule_matches tests a row without changing anything, and apply_first walks the
 * table, replaces the phones and moves the caller's mark past the letters.
 */
#include "tessel/notation/letter_rules.h"

#include <algorithm>

#include "tessel/notation/edits.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/scan.h"

namespace korvan {
namespace {

// The mark left of `taken` (letters in reading order) when they lie just left of l inside the
// boundaries, else null; l itself for none.
SyncMark* taken_start(const LetterString& taken, SyncMark* l) {
  if (taken.empty()) return l;
  // One step holds at most kValues letters, so the array size is the capacity divided by that,
  // rounded up.
  PatternStep steps[(ValueString::kCapacity + PatternStep::kValues - 1) / PatternStep::kValues];
  int n = 0;
  for (int i = 0; i < taken.size; i += PatternStep::kValues, ++n) {
    steps[n].op = PatternOp::literal;
    steps[n].count = static_cast<std::uint8_t>(std::min<int>(PatternStep::kValues, taken.size - i));
    std::copy_n(taken.values + i, steps[n].count, steps[n].values);
  }
  if (!is_defined(l, Stream::inp)) return nullptr;
  MatchCursor c{l, Stream::inp, Direction::leftwards, 0};
  return match_pattern(steps, n, c) ? c.mark : nullptr;
}

template <class MarkVar>
int apply_first(std::span<const LetterRule> rules, SyncMark* l, MarkVar& r) {
  // Table order decides, so a specific row must precede a general one: a bare "c" row placed
  // before "ch" would always win.
  for (const LetterRule& rule : rules) {
    SyncMark* from = l;
    SyncMark* e = letter_rule_matches(rule, l, &from);
    if (e == nullptr) continue;
    write(Stream::phone, span(from, e), rule.phones);
    // Assigned only on a match, so r keeps its value when the table fails.
    r = e;
    return kDone;
  }
  return kFailed;
}

}  // namespace

SyncMark* letter_rule_matches(const LetterRule& rule, SyncMark* l, SyncMark** from) {
  SyncMark* e = letters_from(l).right(rule.letters);
  // An empty match is refused, so a matching row always moves r forward.
  if (e == nullptr || e == l) return nullptr;
  SyncMark* start = taken_start(rule.taken_before, l);
  if (start == nullptr) return nullptr;
  // Checked from start, not l: when a row for "h" also takes "g", this looks left of the g.
  if (!rule.before.empty() && letters(start).left(rule.before) == nullptr) return nullptr;
  if (!rule.after.empty() && letters(e).right(rule.after) == nullptr) return nullptr;
  if (rule.root_in != WordSet::none &&
      !in_word_set(rule.root_in, Stream::inp, vars().root_left, vars().root_right)) {
    return nullptr;
  }
  // Runs last, so the condition can rely on the patterns and word set having matched. It receives
  // l, not the edge widened by taken_before.
  if (rule.when != nullptr && !rule.when(l, e)) return nullptr;
  if (from != nullptr) *from = start;
  return e;
}

int letter_rules(std::span<const LetterRule> rules, SyncMark* l, Mark& r) {
  return apply_first(rules, l, r);
}

int letter_rules(std::span<const LetterRule> rules, SyncMark* l, GlobalMark& r) {
  return apply_first(rules, l, r);
}

}  // namespace korvan
