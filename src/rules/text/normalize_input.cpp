// normalize_input takes the one item at the point reached: the first rule whose pattern holds
// at `start` decides. The order matters: the spelling modes take everything but blanks and
// inline commands, an apostrophe is tried before the letters it counts among, and punctuation
// before the symbols.
#include "rules/text/inline_command.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "rules/text/normalize_steps.h"
#include "rules/text/number_expressions.h"
#include "rules/text/spelling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Any one of the three flags is enough; normalize_spelling_mode clears all of them together when
// punctuation ends the item before the end of the input.
bool in_spelling_mode() {
  const RuleVars& v = vars();
  return v.spell_mode == 1 || v.phonetic_alphabet_mode == 1 || v.letters_digits_mode == 1;
}

// Takes the whole run of blanks as one item. `asked` is the value read_next_chunk had before this
// call: if it was already 1 the flag stays 0, so a dash between blanks, which sets it, and the
// blank after that dash do not ask twice in a row.
bool blanks(SyncMark* start, Token* c, Mark& end, int asked) {
  if (!is_blank(c)) return false;
  SyncMark* e = letters(start).right("{blank}+");
  end = e != nullptr ? e : c->right;
  vars().read_next_chunk = asked == 1 ? 0 : 1;
  return true;
}

bool back_quote(SyncMark* start, Token* c, Mark& end) {
  if (!is(c, InpChar::backquote)) return false;
  if (is_escaped(c)) {
    spell_token(start, end);
  } else {
    inline_command(start, end);
  }
  return true;
}

// "." between a non-letter and a digit: ".5".
bool decimal_point(SyncMark* start, Token* c, Mark& end) {
  // After a letter the period is left to the punctuation rule. In "3.5" normalize_digits takes the
  // ".5" itself, so it does not come here.
  if (!is(c, InpChar::period) || is_letter(char_before(start))) return false;
  if (!is_digit(char_after(c->right))) return false;
  expand_decimal_point(start, end);
  return true;
}

// The digit must follow directly: "+5" is taken here, "+ 5" is not.
bool sign_before_digit(SyncMark* start, Token* c, Mark& end) {
  if (!is(c, InpChar::plus) && !is(c, InpChar::hash)) return false;
  if (!is_digit(char_after(c->right))) return false;
  normalize_sign_before_digit(start, c, end);
  return true;
}

void take_item(SyncMark* start, Token* c, Mark& end, int asked) {
  if (blanks(start, c, end, asked) || back_quote(start, c, end)) return;
  if (in_spelling_mode() && normalize_spelling_mode(start, end)) return;
  if (is(c, InpChar::apostrophe)) return normalize_apostrophe(start, c, end);
  if (is_letter(c)) return normalize_letters(start, end);
  if (is_digit(c)) return normalize_digits(start, end);
  // Must precede the punctuation test, or the period of ".5" would be read as a mark.
  if (decimal_point(start, c, end) || sign_before_digit(start, c, end)) return;
  if (is(c, InpChar::slash)) return normalize_slash(start, c, end);
  if (is_punct(c)) return normalize_punctuation(start, c, end);
  if (is(c, InpChar::hyphen)) return normalize_dash(start, c, end);
  if (normalize_bracket_or_quote(start, c, end)) return;
  spell_token(start, end);
}

}  // namespace

int normalize_input(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  // Saved before the reset, because blanks() needs the old value while the rules set the flag
  // afresh.
  const int asked = v.read_next_chunk;
  v.read_next_chunk = 0;
  v.new_words = 0;
  // With no character after `start`, `end` keeps the caller's value and the result is still kDone.
  if (Token* c = char_after(start)) take_item(start, c, end, asked);
  return proc.done(kDone);
}

int normalize_stage(SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark end;
  end = to;
  normalize_input(from, end);
  // Where the one item ended, or `to` if there was none.
  vars().chunk_right = end.get();
  return proc.done(kDone);
}

// While this holds, normalize_punctuation spells a mark as a symbol and dash_run writes no comma.
bool no_word_yet() { return vars().word_template.get(Field::word_name) == 1; }

}  // namespace korvan
