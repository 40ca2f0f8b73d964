/*
 * Ties mark searches, token lookups and field access to the word stream, so callers pass only a
 * mark or a token.
 */
#include "rules/text/word_marks.h"

#include "tessel/notation/rules.h"

namespace korvan {

SyncMark* word_mark_at_or_right(SyncMark* m) {
  SyncMark* w = nearest_right(Stream::word, m);
  // With no word mark on that side m itself comes back, so the result need not belong to the word
  // stream.
  return w != nullptr ? gap_rightmost(Stream::word, w) : m;
}

SyncMark* word_mark_at_or_left(SyncMark* m) {
  SyncMark* w = nearest_left(Stream::word, m);
  return w != nullptr ? w : m;
}

Token* word_right_of(SyncMark* m) { return token_right(Stream::word, m).token; }

Token* word_left_of(SyncMark* m) { return token_left(Stream::word, m).token; }

int word_field(const Token* w, Field f) {
  return static_cast<int>(record_field(Stream::word, token_data(w), f));
}

void set_word_field(Token* w, Field f, int value) {
  set_record_field(Stream::word, token_data(w), f, value);
}

}  // namespace korvan
