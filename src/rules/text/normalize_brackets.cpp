// Brackets, quotes and the dollar sign. A bracket or quote that touches a word is passed over
// (it stays in the text and is never spoken); one standing alone between blanks is spelled.
// "[", an optional digit and letters and digits up to "]" is a phonetic transcription.
#include "rules/text/bracketed.h"
#include "rules/text/inp_text.h"
#include "rules/text/normalize_steps.h"
#include "rules/text/number_expressions.h"
#include "rules/text/spelling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// "[1hEl2o]": a := behind the "[" and its digit, close := the "]".
bool transcription(Token* open, SyncMark*& a, Token*& close) {
  a = open->right;
  Token* c = char_after(a);
  if (is_digit(c)) {
    a = c->right;
    c = char_after(a);
  }
  if (!is_letter(c)) return false;
  for (c = char_after(c->right); is_letter(c) || is_digit(c); c = char_after(c->right)) {
  }
  if (!is(c, InpChar::close_bracket)) return false;
  close = c;
  return true;
}

bool phonetic_word(Token* open, Mark& end) {
  SyncMark* from = nullptr;
  Token* close = nullptr;
  if (!transcription(open, from, close)) return false;
  Mark a;
  Mark b;
  a = from;
  b = close->left;
  end = close->right;
  spr_word(a, b);
  end = b;
  return true;
}

// Spelled when `spelled` holds, else passed over.
void spell_or_pass(SyncMark* start, Token* c, Mark& end, bool spelled) {
  end = c->right;
  if (spelled) spell_token(start, end);
}

void dollar(Token* c, Mark& end) {
  end = c->right;
  vars().currency_mode = 1;
  expand_dollars(end, end);
  vars().currency_mode = 0;
}

}  // namespace

bool normalize_bracket_or_quote(SyncMark* start, Token* c, Mark& end) {
  const bool blank_before = is_blank(char_before(start));
  const bool blank_after = is_blank(char_after(c->right));
  const bool open = is(c, InpChar::open_bracket) || is(c, InpChar::open_paren);
  if (is(c, InpChar::open_bracket) && is_escaped(c)) {
    spell_or_pass(start, c, end, blank_after);
    return true;
  }
  if (is(c, InpChar::open_bracket) && phonetic_word(c, end)) return true;
  if (is(c, InpChar::close_bracket) || is(c, InpChar::close_paren)) {
    spell_or_pass(start, c, end, blank_before);
  } else if (open) {
    spell_or_pass(start, c, end, blank_after);
  } else if (is(c, InpChar::double_quote)) {
    spell_or_pass(start, c, end, blank_before && blank_after);
  } else if (is(c, InpChar::dollar)) {
    dollar(c, end);
  } else {
    return false;
  }
  return true;
}

}  // namespace korvan
