// The dash: a run of dashes or a dash between blanks is a phrase break (a comma), a dash before
// a number is "minus" or "dash", a dash inside a word separates its parts, and any other dash is
// spelled.
#include "dict/dict_procedure.h"
#include "rules/text/inp_text.h"
#include "rules/text/normalize_steps.h"
#include "rules/text/spelling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

SyncMark* skip_blanks_left(SyncMark* p) {
  for (Token* c = char_before(p); is_blank(c); c = char_before(p)) p = c->left;
  return p;
}

bool quote_after_punct(const Token* c) { return is_quote(c) && is_punct(char_before(c->left)); }

// "word -- word": the dashes and the blanks before them become ", ".
void dash_run(SyncMark* start, Mark& end) {
  end = letters(start).right("-+");
  Mark s;
  s = skip_blanks_left(start);
  Token* before = char_before(s);
  Token* after = char_after(skip_blanks(end));
  if (before == nullptr || is_punct(before) || quote_after_punct(before)) return;
  if (after == nullptr || at_input_end(skip_blanks(end)) || is_punct(after)) return;
  if (!is_blank(char_after(end))) vars().sentence_counter = 1;
  if (no_word_yet()) return;
  replace(s, end, ", ");
  end = s;
}

// "-5" at the start or after a blank is "minus"; "3-5" and "- 5" are "dash".
bool dash_before_digit(SyncMark* start, Token* dash, Mark& end) {
  SyncMark* digit_at = skip_blanks(dash->right);
  if (!is_digit(char_after(digit_at)) || at_input_end(digit_at)) return false;
  const bool minus = (is_blank(char_before(start)) || same_place(start, vars().utterance_start)) &&
                     digit_at == dash->right;
  if (minus) {
    replace(start, end, "minus ");
  } else {
    replace(start, end, " dash ");
  }
  vars().new_words = 1;
  return true;
}

// "word - word": the blanks before the dash and the dash become ", ".
bool dash_between_blanks(SyncMark* start, Mark& end) {
  if (!is_blank(char_before(start)) || !is_blank(char_after(end))) return false;
  Mark s;
  s = skip_blanks_left(start);
  if (is_punct(char_before(s))) return true;
  replace(s, end, ", ");
  end = s;
  vars().read_next_chunk = 1;
  vars().sentence_counter = 1;
  return true;
}

}  // namespace

void normalize_dash(SyncMark* start, Token* c, Mark& end) {
  end = c->right;
  if (is(char_after(end), InpChar::hyphen)) return dash_run(start, end);
  if (dash_before_digit(start, c, end) || dash_between_blanks(start, end)) return;
  if (same_place(start, vars().utterance_start)) return;
  if (is_letter(char_before(start)) && is_letter(char_after(end))) {
    replace(start, end, " ");
    end = start;
    vars().sentence_counter = 1;
    return;
  }
  spell_token(start, end);
}

}  // namespace korvan
