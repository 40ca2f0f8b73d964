// Tables of letter rules: first match wins.
//
//   constexpr LetterRule c_rules[] = {
//       {.letters = "c", .after = "[eiy]", .phones = "/s/"},               // cent
//       {.letters = "ch", .root_in = WordSet::ch_as_k, .phones = "/k/"},  // chorus
//       {.letters = "c", .phones = "/k/"},
//   };
//   return proc.done(letter_rules(c_rules, l, r));
//
// A row consumes the letters its `.letters` pattern matches from the mark left of the letter;
// `.taken_before` (rarely) takes letters left of that mark too, whose phones the row replaces:
// {.letters = "h", .taken_before = "g", ...} for the gh of "night", met at its h.
// `.before` must match leftwards from the left edge of what the row takes, `.after` rightwards
// from the end of the consumed letters, each stopped by the procedure's boundary streams (so "$" is
// the root end when morph is a boundary). The phones then replace whatever phones lay over the
// consumed letters.
#pragma once

#include <span>

#include "tessel/core/tessel.h"
#include "tessel/notation/literals.h"
#include "tessel/notation/pattern.h"
#include "tessel/notation/variables.h"
#include "tessel/notation/word_sets.h"

namespace korvan {

struct LetterRule {
  LetterPattern letters;
  LetterString taken_before{};  // the letters just left of the letter's mark, taken too
  LetterPattern before{};
  LetterPattern after{};
  WordSet root_in = WordSet::none;  // the root root_left..root_right is in this set
  // A condition no pattern says, on the consumed letters l..e.
  bool (*when)(SyncMark* l, SyncMark* e) = nullptr;
  PhoneString phones{};  // none: the letters are silent
};

// Applies the first row that matches at l; r := the mark behind the letters it consumed.
// kDone, or kFailed when no row matches (r unchanged).
int letter_rules(std::span<const LetterRule> rules, SyncMark* l, Mark& r);
int letter_rules(std::span<const LetterRule> rules, SyncMark* l, GlobalMark& r);

// The mark behind the letters the row consumes at l when every condition of the row holds, else
// null; *from (when given) := the left edge of what the row takes. Nothing is changed.
SyncMark* letter_rule_matches(const LetterRule& rule, SyncMark* l, SyncMark** from = nullptr);

}  // namespace korvan
