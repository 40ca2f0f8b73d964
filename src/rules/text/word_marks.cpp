#include "rules/text/word_marks.h"

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

SyncMark* defined_mark(Stream s, SyncMark* m, Side side) {
  if (m == nullptr || is_defined(m, s)) return m;
  Link l = sync_neighbour(side, true, m, s);
  return l.is_token() ? nullptr : l.mark();
}

SyncMark* defined_word_mark(SyncMark* m, Side side) { return defined_mark(Stream::word, m, side); }

}  // namespace

SyncMark* word_mark_at_or_right(SyncMark* m) {
  SyncMark* w = defined_word_mark(m, Side::right);
  return w != nullptr ? gap_end(w, Stream::word) : m;
}

SyncMark* word_mark_at_or_left(SyncMark* m) {
  SyncMark* w = defined_word_mark(m, Side::left);
  return w != nullptr ? w : m;
}

SyncMark* mark_at_or_left(Stream s, SyncMark* m) { return defined_mark(s, m, Side::left); }

Token* word_right_of(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::word)) return nullptr;
  return first_token_right(Stream::word, m, nullptr);
}

Token* word_left_of(SyncMark* m) {
  while (m != nullptr && is_defined(m, Stream::word)) {
    Link l = left_link(m, Stream::word);
    if (l.is_token()) return l.token();
    m = l.mark();
  }
  return nullptr;
}

int word_field(const Token* w, Field f) {
  return static_cast<int>(record_field(Stream::word, token_data(w), f));
}

void set_word_field(Token* w, Field f, int value) {
  set_record_field(Stream::word, token_data(w), f, value);
}

}  // namespace korvan
