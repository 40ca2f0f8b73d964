// What the word dictionaries' entries ask about the text around a key: the letters that follow
// or precede it, whether the word ends there, the words before and after it; and one token
// written from a value known only at run time.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tessel/core/tessel.h"
#include "tessel/notation/pattern.h"
#include "tessel/notation/word_set_list.h"

namespace korvan {

// Whether the letters right of m begin with the pattern.
bool followed_by(SyncMark* m, const LetterPattern& p);
// Whether the letters left of m end with the pattern (written in reading order).
bool preceded_by(SyncMark* m, const LetterPattern& p);

// Whether one of the literals, tried in order, follows m and the word ends right after it: from
// behind the literal, empty marks lead to a mark of the word stream. An empty literal ("") tests
// the word end at m itself.
bool followed_by_word_end(SyncMark* m, std::initializer_list<LetterPattern> literals);

// Whether what lies between a and b in inp is exactly the pattern (no letter before or after).
bool spells(SyncMark* a, SyncMark* b, const LetterPattern& p);

// The word token before the key that starts at l: l's place must hold a mark of the word stream,
// and the word token ends at the mark one empty step left of it there. Null when there is none.
// next_word is the same rightwards from the key's end r.
Token* previous_word(SyncMark* l);
Token* next_word(SyncMark* r);
// Whether the word's letters are a key of the set; false for no word.
bool word_in_set(const Token* word, WordSet set);

// What s holds between a and b replaced by one token of the value index v (a phone, a morph).
int write_one_value(Stream s, SyncMark* a, SyncMark* b, std::uint8_t v);

}  // namespace korvan
