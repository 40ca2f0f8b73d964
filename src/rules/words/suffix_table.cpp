/*
 * Picks the table row that fits the end of the root and carries out its cut for a stripper.
 * cut_suffix puts the trial stem into root_right and the row's repairs into three flags of the
 * shared rule variables before it calls mark_suffix. The row conditions and stripping_stops read
 * the same variables, so they judge whatever stem stands there at that moment.
 */
#include "rules/words/suffix_table.h"

#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

void set_repairs(std::uint8_t repairs) {
  RuleVars& v = vars();
  v.suffix_e_repair = (repairs & kRepairE) != 0 ? 1 : 0;
  v.suffix_undouble_repair = (repairs & kUndouble) != 0 ? 1 : 0;
  v.suffix_y_repair = (repairs & kRepairY) != 0 ? 1 : 0;
}

bool row_applies(const SuffixRule& row, const LetterSpan& root) {
  if (!root.ends(row.suffix)) return false;
  // con_from_end counts from 0 at the last letter, so the suffix length is the letter just before
  // it: "windy" with "y" tests index 1, the d.
  return !row.after_consonant || root.con_from_end(static_cast<int>(row.suffix.size()));
}

}  // namespace

SuffixCut cut_suffix(std::span<const SuffixRule> rules, Mark& end) {
  RuleVars& v = vars();
  const LetterSpan root(v.root_left, end);
  for (const SuffixRule& row : rules) {
    if (!row_applies(row, root)) continue;
    v.root_right = root.before_last(static_cast<int>(row.suffix.size()));
    if (row.when != nullptr && !row.when(LetterSpan(v.root_left, v.root_right))) {
      // A refused trial must not leave the shorter stem behind, because the next stripper's
      // stripping_stops looks up root_left..root_right.
      v.root_right = end.get();
      if (row.refusal_fails) return {row.suffix, CutResult::refused};
      continue;
    }
    set_repairs(row.repairs);
    SyncMark* before = end;
    if (mark_suffix(end) != kDone) return {row.suffix, CutResult::refused};
    // mark_suffix succeeds both ways; only a moved end tells a cut from a kept suffix.
    return {row.suffix, end.get() != before ? CutResult::cut : CutResult::kept};
  }
  return {};
}

bool stripping_stops() {
  RuleVars& v = vars();
  if (v.lookup_rest != 1) return false;
  return root_lookup(v.root_left, v.root_right) == kDone ||
         in_word_set(WordSet::unstripped_roots, Stream::inp, v.root_left, v.root_right);
}

bool first_success(Mark& end, std::initializer_list<Stripper> strippers) {
  for (Stripper s : strippers) {
    if (s(end) == kDone) return true;
  }
  return false;
}

bool named(std::string_view s, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (s == n) return true;
  }
  return false;
}

bool compound_follows() { return run_step(pronounce_steps().split_compound) == kDone; }

}  // namespace korvan
