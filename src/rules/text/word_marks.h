// Words as the phrase ends see them: the word tokens around a mark, their fields, and the marks
// of the word stream nearest to a place of the input.
#pragma once

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

// The nearest mark of the word stream at or right of m, and the last of its gap.
SyncMark* word_mark_at_or_right(SyncMark* m);
// The nearest mark of the word stream at or left of m.
SyncMark* word_mark_at_or_left(SyncMark* m);
// The word token right (left) of the mark across empty marks of the word stream, or null.
Token* word_right_of(SyncMark* m);
Token* word_left_of(SyncMark* m);

int word_field(const Token* w, Field f);
void set_word_field(Token* w, Field f, int value);
template <class E>
void set_word_field(Token* w, Field f, E value) {
  set_word_field(w, f, static_cast<int>(value));
}

}  // namespace korvan
