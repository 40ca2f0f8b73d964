/*
 * Answers questions about the text around a key by matching letter patterns from a mark and by
 * stepping from the letters to the word stream. The pattern tests turn a matcher's mark or null
 * into a bool; the neighbouring-word functions return a token or null, which word_in_set accepts
 * directly. One function writes instead, passing its range through the shared machine state.
 */
#include "dict/word_dict_context.h"

#include "dict/dict_procedure.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The word token beside the word mark at m's place: on the far side of one empty step in the
// word stream, towards Side.
template <Link (*Side)(const SyncMark*, Stream)>
Token* word_beside(SyncMark* m) {
  SyncMark* at = word_mark_of_gap(m);
  if (at == nullptr) return nullptr;
  SyncMark* step = Side(at, Stream::word).mark();
  return step != nullptr ? Side(step, Stream::word).token() : nullptr;
}

}  // namespace

bool followed_by(SyncMark* m, const LetterPattern& p) { return letters(m).right(p) != nullptr; }

bool preceded_by(SyncMark* m, const LetterPattern& p) { return letters(m).left(p) != nullptr; }

bool followed_by_word_end(SyncMark* m, std::initializer_list<LetterPattern> literals) {
  for (const LetterPattern& p : literals) {
    // A literal that matches without a word end does not stop the search. Right of "breath" in
    // "breathless", "s" fails at the l, then "less" matches and the word end is tested behind it.
    SyncMark* end = p.empty() ? m : letters(m).right(p);
    if (end != nullptr && gap_right_has(Stream::inp, end, Stream::word)) return true;
  }
  return false;
}

bool spells(SyncMark* a, SyncMark* b, const LetterPattern& p) {
  SyncMark* end = letters(a).right(p);
  // A match may stop short of b or run past it, so its end must also lie at b's place.
  return end != nullptr && same_place(end, b);
}

Token* previous_word(SyncMark* l) { return word_beside<left_link>(l); }

Token* next_word(SyncMark* r) { return word_beside<right_link>(r); }

bool word_in_set(const Token* word, WordSet set) {
  return word != nullptr && in_word_set(set, Stream::inp, word->left, word->right);
}

int write_one_value(Stream s, SyncMark* a, SyncMark* b, std::uint8_t v) {
  MachineState& m = machine_state();
  // insert_string is given no marks, so the range has to stand in the machine state before the
  // call.
  m.left = Position(a).timepoint();
  m.right = Position(b).timepoint();
  return rule_result(insert_string(s, Bytes(&v, 1), RangeMode::two_point));
}

}  // namespace korvan
