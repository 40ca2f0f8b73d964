// Whether punctuation ends a sentence. A single blank after it is enough only behind a closing
// quote ("He left."  or  "He left." she said); otherwise the end of the input, or two blanks and
// then a capital or a character that is no letter, is needed, so that "e.g. this" and
// "J. Smith" go on.
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

bool is_close(const Token* c) {
  return is(c, InpChar::close_paren) || is(c, InpChar::close_bracket);
}

// Behind the optional bracket and the ending mark ("." a run of "?" and "!", or ":"), or null.
SyncMark* ending_mark(SyncMark* a) {
  SyncMark* p = a;
  if (Token* c = char_after(p); is_close(c)) p = c->right;
  Token* c = char_after(p);
  if (is(c, InpChar::period) || is(c, InpChar::colon)) return c->right;
  if (!is_query(c)) return nullptr;
  for (; is_query(c); c = char_after(p)) p = c->right;
  return p;
}

// Two blanks, an optional opening quote or bracket, then a capital or no letter at all: p, or
// behind the opening quote when there is one; null when the gap is no sentence gap.
SyncMark* sentence_gap(SyncMark* p) {
  Token* b1 = char_after(p);
  if (!is_blank(b1) || at_input_end(p)) return nullptr;
  Token* b2 = char_after(b1->right);
  if (!is_blank(b2) || at_input_end(b1->right)) return nullptr;
  SyncMark* q = b2->right;
  SyncMark* end = p;
  if (Token* o = char_after(q); is_quote(o) || is(o, InpChar::open_paren)) end = q = o->right;
  if (at_input_end(q)) return nullptr;
  Token* next = char_after(q);
  return is_upper(next) || !is_letter(next) ? end : nullptr;
}

}  // namespace

int trailing_punct(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  SyncMark* p = ending_mark(a);
  if (p == nullptr) return proc.done(kFailed);
  if (Token* q = char_after(p); is_quote(q) && !at_input_end(p) && blank_or_end(q->right)) {
    b = q->right;
    return proc.done(kDone);
  }
  if (Token* c = char_after(p); is_close(c) && !at_input_end(p)) p = c->right;
  if (at_input_end(p)) {
    b = p;
    return proc.done(kDone);
  }
  SyncMark* q = sentence_gap(p);
  if (q == nullptr) return proc.done(kFailed);
  b = q;
  return proc.done(kDone);
}

int trailing_punct(SyncMark* a) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark ignored;
  ignored = a;
  return proc.done(trailing_punct(a, ignored));
}

}  // namespace korvan
