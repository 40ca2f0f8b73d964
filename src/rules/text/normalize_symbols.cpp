// Numbers, "+" and "#" before a number, the slash and punctuation marks.
#include "dict/char_names.h"
#include "dict/dict_procedure.h"
#include "rules/text/inp_text.h"
#include "rules/text/normalize_steps.h"
#include "rules/text/number_expressions.h"
#include "rules/text/phrase_ends.h"
#include "rules/text/spelling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The word token that ends at p, across empty marks leftwards; null when none does.
Token* word_ending_at(SyncMark* p) {
  for (SyncMark* m = p; m != nullptr; m = prev_empty_mark(Stream::inp, m)) {
    if (is_defined(m, Stream::word) && left_link(m, Stream::word).is_token()) {
      return left_link(m, Stream::word).token();
    }
  }
  return nullptr;
}

// "1990's" "1990s": the plural stays with the number.
void number_plural(Mark& end) {
  Token* a = char_after(end);
  if (is(a, InpChar::apostrophe) && is_s(char_after(a->right))) {
    SyncMark* p = char_after(a->right)->right;
    if (word_ends_at(p)) {
      replace(a->left, p, "s");
      end = p;
      return;
    }
  }
  if (is(a, InpChar::s) && word_ends_at(a->right)) {
    Mark p;
    p = a->right;
    end = p.get();
    if (Token* q = char_after(p); is(q, InpChar::apostrophe)) {
      end = q->right;
      if (!word_ends_at(end)) spell_token(p, end);
    }
    return;
  }
  if (is_letter(a)) spell_token(end, end);  // letters glued to a number: "4x4"
}

}  // namespace

void normalize_digits(SyncMark* start, Mark& end) {
  expand_numbers(start, end);
  expand_decimal_point(end, end);
  number_plural(end);
  vars().new_words = 1;
}

void normalize_sign_before_digit(SyncMark* start, Token* c, Mark& end) {
  RuleVars& v = vars();
  Mark p;
  p = c->right;
  v.math_mode = 1;
  lookup_char_name(start, p);
  v.math_mode = 0;
  expand_numbers(p, end);
  if (is_letter(char_after(end))) spell_token(end, end);
  v.new_words = 1;
}

// "and/or": the slash becomes the word " sslash", which makes the word after it a content word.
void normalize_slash(SyncMark* start, Token* c, Mark& end) {
  RuleVars& v = vars();
  end = c->right;
  replace(start, end, " sslash");
  v.sentence_counter = 1;
  if (Token* w = word_ending_at(start)) {
    set(Stream::word, Field::word_function, span(w->left, w->right), Function::not_funct);
    set(Stream::word, Field::word_stress_level, span(w->left, w->right), 1);
  }
  if (!word_ends_at(end)) end = blank_before(end);
  v.new_words = 1;
  v.slash_pending = 1;
}

// Three periods: a rising phrase end and a long pause, as the inline commands that say so.
// The commands lie in front of the returned end, so they are read next and take effect.
void normalize_ellipsis(SyncMark* start, Mark& end) {
  RuleVars& v = vars();
  if (v.ellipsis_at_end == 1) {
    replace(start, end, " `%, `#9");
    v.ellipsis_at_end = 0;
  } else {
    replace(start, end, " `%, `#9 ");
  }
  end = start;
}

void normalize_punctuation(SyncMark* start, Token* c, Mark& end) {
  end = c->right;
  if (no_word_yet()) {
    spell_symbol(start, end);
    return;
  }
  if (ellipsis(start, end) == kDone) return normalize_ellipsis(start, end);
  sentence_end(start, end);
}

}  // namespace korvan
