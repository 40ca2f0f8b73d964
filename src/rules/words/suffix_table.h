// How a suffix stripper reads its rules: a table, first match wins. A row names the suffix (in
// normal spelling, matched at the end of the root), the stem repairs its cut may call for, and
// conditions on the stem left of it; a refused row either lets the next row try or, where the
// row says so, ends the stripper.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rules/words/morph_letters.h"
#include "tessel/notation/variables.h"

namespace korvan {

enum Repair : std::uint8_t { kNoRepair = 0, kRepairE = 1, kUndouble = 2, kRepairY = 4 };
constexpr std::uint8_t kEDY = kRepairE | kUndouble | kRepairY;
constexpr std::uint8_t kED = kRepairE | kUndouble;

struct SuffixRule {
  std::string_view suffix;
  std::uint8_t repairs = kNoRepair;
  // The stem root_left..root_right (root_right already at the cut) allows the cut; null: always.
  bool (*when)(const LetterSpan& stem) = nullptr;
  bool after_consonant = false;  // the row applies only after a consonant letter
  bool refusal_fails = false;    // a refused cut ends the stripper
};

enum class CutResult { none, refused, kept, cut };

struct SuffixCut {
  std::string_view suffix;  // the row that matched
  CutResult result = CutResult::none;
  // kDone when the stripper succeeds so far (a cut, or a suffix the dictionary does not list).
  bool held() const { return result == CutResult::cut || result == CutResult::kept; }
};

// Tries the rows at the end of root_left..end; a row that matches moves root_right to its stem
// end, sets its repairs and calls mark_suffix (end moves to the new stem end on a cut).
SuffixCut cut_suffix(std::span<const SuffixRule> rules, Mark& end);

// The common start of every stripper: after a cut, a remaining root that is known or listed as
// never stripped stops the stripping.
bool stripping_stops();

// Runs the strippers from `end` in order until one succeeds; true when one did.
using Stripper = int (*)(Mark& end);
bool first_success(Mark& end, std::initializer_list<Stripper> strippers);

bool named(std::string_view s, std::initializer_list<std::string_view> names);
// The compound split of the current root, as a follow-up of a cut.
bool compound_follows();

}  // namespace korvan
