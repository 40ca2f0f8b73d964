/*
 * Joins the dictionary procedures to the rule machine and reads the text around a mark. find_entry
 * and write_plain_entry both set LEFT and RIGHT in the shared machine state before they act, so
 * the range stays changed for whatever runs next; the label that the first returns is what the
 * second takes. The other functions read character records or walk the empty marks of a gap to
 * find a neighbouring character, mark or word, and word_ends_at builds on them.
 */
#include "dict/dict_procedure.h"

#include "dict/dict_lookup.h"
#include "dict/plain_entries.h"
#include "tessel/machine/left_right.h"
#include "tessel/machine/state.h"
#include "tessel/notation/places.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/scan.h"
#include "tessel/notation/walk.h"
#include "tessel/notation/word_sets.h"

namespace korvan {
namespace {

void set_range(SyncMark* l, SyncMark* r) {
  MachineState& m = machine_state();
  m.left = Position(l).timepoint();
  m.right = Position(r).timepoint();
}

// The token beside m in s across empty marks, null when the stream ends first.
template <Link (*Side)(const SyncMark*, Stream)>
const Token* token_beside(const SyncMark* m, Stream s) {
  if (m == nullptr || !is_defined(m, s)) return nullptr;
  for (Link next = Side(m, s); !next.is_null(); next = Side(next.mark(), s)) {
    if (const Token* t = next.token()) return t;
  }
  return nullptr;
}

}  // namespace

int find_entry(Dict d, SyncMark* l, SyncMark* r, PointerVar* split1, PointerVar* split2) {
  set_range(l, r);
  // kNoEntry is 0, so an entry's label must be nonzero to be told from a miss.
  return dict_lookup(d, split1, split2) == 0 ? found_label() : kNoEntry;
}

int write_plain_entry(Dict d, int label, SyncMark* l, SyncMark* r) {
  const PlainEntry* e = plain_entry(d, label);
  if (e == nullptr) return kFailed;
  set_range(l, r);
  return rule_result(insert_plain_entry(*e));
}

const std::uint8_t* char_right_of(const SyncMark* m) {
  const Token* t = token_beside<right_link>(m, Stream::inp);
  return t != nullptr ? token_data(t) : nullptr;
}

const std::uint8_t* char_left_of(const SyncMark* m) {
  const Token* t = token_beside<left_link>(m, Stream::inp);
  return t != nullptr ? token_data(t) : nullptr;
}

// Has no null test of its own, unlike is_letter; a record from char_right_of or char_left_of must
// be tested first, as word_ends_at does.
InpChar char_value(const std::uint8_t* record) {
  return static_cast<InpChar>(*get_inp_name(const_cast<std::uint8_t*>(record)));
}

CharacterType char_type(const std::uint8_t* record) {
  return static_cast<CharacterType>(*get_inp_character_type(const_cast<std::uint8_t*>(record)));
}

LetterCase char_case(const std::uint8_t* record) {
  return static_cast<LetterCase>(*get_inp_letcase(const_cast<std::uint8_t*>(record)));
}

bool is_letter(const std::uint8_t* record) {
  if (record == nullptr) return false;
  auto type = static_cast<LetterType>(*get_inp_letter_type(const_cast<std::uint8_t*>(record)));
  return type == LetterType::vow || type == LetterType::con || type == LetterType::glid;
}

bool reaches_leftwards(const SyncMark* a, const SyncMark* b) {
  // The walk starts at a itself, so equal marks match at once; a null mark on either side gives
  // false.
  for (const SyncMark* m = a; m != nullptr; m = prev_empty_mark(Stream::inp, m)) {
    if (m == b) return true;
  }
  return false;
}

bool reaches_rightwards(const SyncMark* a, const SyncMark* b) {
  for (const SyncMark* m = a; m != nullptr; m = next_empty_mark(Stream::inp, m)) {
    if (m == b) return true;
  }
  return false;
}

SyncMark* last_mark_of_gap(SyncMark* m) {
  for (SyncMark* next = next_empty_mark(Stream::inp, m); next != nullptr;
       next = next_empty_mark(Stream::inp, m)) {
    m = next;
  }
  return m;
}

SyncMark* word_mark_of_gap(SyncMark* m) {
  // Rewinding to the first mark of the gap makes the result the leftmost word mark, whichever mark
  // of the gap m is.
  SyncMark* first = m;
  for (SyncMark* prev = prev_empty_mark(Stream::inp, m); prev != nullptr;
       prev = prev_empty_mark(Stream::inp, prev)) {
    first = prev;
  }
  for (SyncMark* at = first; at != nullptr; at = next_empty_mark(Stream::inp, at)) {
    if (is_defined(at, Stream::word)) return at;
  }
  return nullptr;
}

bool word_ends_at(SyncMark* p) {
  // Tested before the character, since a letter may follow input_start and p still counts as an
  // end.
  if (reaches_rightwards(p, vars().input_start)) return true;
  const std::uint8_t* c = char_right_of(p);
  if (c == nullptr) return true;
  if (char_type(c) == CharacterType::punct) return true;
  switch (char_value(c)) {
    case InpChar::space:
    case InpChar::hyphen:
    case InpChar::double_quote:
    case InpChar::close_paren:
    case InpChar::close_bracket:
    case InpChar::slash:
      return true;
    case InpChar::apostrophe:
      // Each call passes one apostrophe: in "dogs'" before a blank the answer is true, in "don't"
      // the t makes it false.
      return word_ends_at(letters(p).right("'"));
    default:
      return false;
  }
}

bool previous_word_in_set(const SyncMark* p, WordSet set) {
  if (p == nullptr || !is_defined(p, Stream::word)) return false;
  // Exactly one mark is stepped over: a token straight left of p, or a second mark beyond the
  // first, gives false.
  SyncMark* before = left_link(p, Stream::word).mark();
  if (before == nullptr) return false;
  Token* word = left_link(before, Stream::word).token();
  return word != nullptr && in_word_set(set, Stream::inp, word->left, word->right);
}

}  // namespace korvan
