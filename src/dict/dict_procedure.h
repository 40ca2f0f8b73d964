// What the dictionary procedures share: looking a range up, writing an entry's plain string, and
// reading the input characters around a place.
//
// A dictionary procedure looks the tokens between its two marks up in its dictionary and runs
// the code of the entry found:
//
//   Procedure proc;
//   if (!proc) return kFailed;
//   int label = find_entry(Dict::char_name, l, r);
//   if (label == kNoEntry) return proc.done(kFailed);     // not a key: the caller goes on
//   if (label == entry::char_name::ampersand) ...          // an entry with code of its own
//   return proc.done(write_plain_entry(Dict::char_name, label, l, r));
//
// A miss is not an error. Writing replaces whatever the entry's stream holds between the two
// marks, with new marks between the new tokens. Single-threaded, like the rule run time.
#pragma once

#include <cstdint>

#include "dict/dictionaries.h"
#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"
#include "tessel/notation/word_set_list.h"

namespace korvan {

inline constexpr int kNoEntry = 0;

// The entry label of the key that l..r spells in d (LEFT := l, RIGHT := r first), or kNoEntry.
// Split variables given are bound as dict_lookup binds them.
int find_entry(Dict d, SyncMark* l, SyncMark* r, PointerVar* split1 = nullptr,
               PointerVar* split2 = nullptr);

// The label's plain values over l..r in their stream. kDone, or kFailed when the label has no
// plain entry or the range cannot be formed.
int write_plain_entry(Dict d, int label, SyncMark* l, SyncMark* r);

// The record of the inp character right (left) of m across empty marks; null when the stream
// ends first or m is not in inp.
const std::uint8_t* char_right_of(const SyncMark* m);
const std::uint8_t* char_left_of(const SyncMark* m);

// Parts of an inp record.
InpChar char_value(const std::uint8_t* record);
CharacterType char_type(const std::uint8_t* record);
LetterCase char_case(const std::uint8_t* record);
bool is_letter(const std::uint8_t* record);  // a to z, A to Z; not the apostrophe

// Whether b can be reached from a leftwards (rightwards) in inp over empty marks only, a itself
// included: the two stand at one place of the text.
bool reaches_leftwards(const SyncMark* a, const SyncMark* b);
bool reaches_rightwards(const SyncMark* a, const SyncMark* b);
inline bool same_place(const SyncMark* a, const SyncMark* b) {
  return reaches_leftwards(a, b) || reaches_rightwards(a, b);
}

// The last mark of inp reached from m rightwards before the next token (m itself when a token
// follows at once).
SyncMark* last_mark_of_gap(SyncMark* m);
// A mark of the word stream among those of m's gap in inp, null when there is none.
SyncMark* word_mark_of_gap(SyncMark* m);

// Whether a word ends at p: what follows is a blank, punctuation, nothing (p is at the end of
// the input), "-", a double quote, an apostrophe followed by a word end, ")", "]" or "/".
bool word_ends_at(SyncMark* p);

// Whether the word before p is a key of set: in the word stream, p has a mark straight to its
// left (no token between), and the word token ending at that mark spells a key. p must be a
// mark of the word stream; else false.
bool previous_word_in_set(const SyncMark* p, WordSet set);

}  // namespace korvan
