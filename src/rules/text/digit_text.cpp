/*
 * Steps over characters mark by mark, so callers can count, skip and insert without handling
 * tokens themselves.
 */
#include "rules/text/digit_text.h"

#include "rules/text/inp_text.h"
#include "tessel/notation/rules.h"

namespace korvan {

int digit_of(const Token* t) {
  if (!is_digit(t)) return -1;
  return static_cast<int>(value_of(t)) - static_cast<int>(InpChar::digit0);
}

int digit_after(SyncMark* p) { return digit_of(char_after(p)); }

SyncMark* behind_digits(SyncMark* p) {
  while (digit_after(p) >= 0) p = behind(p);
  return p;
}

SyncMark* back_chars(SyncMark* p, int n) {
  for (; n > 0 && p != nullptr; --n) {
    Token* c = char_before(p);
    p = c != nullptr ? c->left : nullptr;
  }
  return p;
}

void insert_before(SyncMark* m, const LetterString& text) {
  // The text fills the new empty span left of m, so repeated inserts at one m come out in reading
  // order.
  SyncMark* n = split_before(Stream::inp, m);
  replace(n, m, text);
}

}  // namespace korvan
