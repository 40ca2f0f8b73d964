// Sentence ends. A punctuation mark is classified ("." and ":" end a statement, "?" a question,
// "!" an exclamation, "," and ";" only a phrase); it ends something only when a blank or the end
// of the input follows it, possibly behind a closing quote or bracket. A comma that closes a
// quotation opened at the start of the sentence makes no break but stresses the quotation's
// last accent candidate. Anything else is spelled by name, and the sentence goes on.
#include "rules/text/phrase_ends.h"

#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "rules/text/reading_vars.h"
#include "rules/text/spelling.h"
#include "rules/text/text_vars.h"
#include "rules/text/word_marks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kStatement = 1;
constexpr int kQuestion = 2;
constexpr int kQuestionRun = 3;
constexpr int kExclamation = 4;
constexpr int kExclamationRun = 5;
constexpr int kPhraseOnly = 7;

bool is_closing(const Token* c) {
  return is_quote(c) || is(c, InpChar::close_paren) || is(c, InpChar::close_bracket);
}

// The class of the punctuation after a, and b := behind what it takes; 0 for none.
int classify(SyncMark* a, Mark& b) {
  Token* c = char_after(a);
  b = c->right;
  if (is(c, InpChar::period) || is(c, InpChar::colon)) return kStatement;
  if (is(c, InpChar::comma) || is(c, InpChar::semicolon)) return kPhraseOnly;
  if (!is_query(c)) return 0;
  if (!is_query(char_after(c->right))) return is(c, InpChar::question) ? kQuestion : kExclamation;
  // A run: two "!" or more first make an exclamation run; a "?" after any "!" makes it a
  // question run to its end.
  int cls = 0;
  SyncMark* p = a;
  while (is(char_after(p), InpChar::exclamation)) p = behind(p);
  if (is(c, InpChar::exclamation) && is(char_after(c->right), InpChar::exclamation)) {
    cls = kExclamationRun;
    b = p;
  }
  if (is(char_after(p), InpChar::question)) {
    while (is_query(char_after(p))) p = behind(p);
    cls = kQuestionRun;
    b = p;
  }
  return cls;
}

// The sentence's text opens with the quote that now closes: for an apostrophe, the first one
// after the opening one that no letter follows. The blanks that part it from the sentence before
// are not its text.
bool closes_opening_quote(SyncMark* quote_left) {
  Token* close = char_after(quote_left);
  Token* open = char_after(skip_blanks(vars().text_scan_mark));
  if (open == nullptr || open == close || value_of(open) != value_of(close)) return false;
  const bool apostrophe = is(close, InpChar::apostrophe);
  for (Token* c = char_after(open->right); c != nullptr; c = char_after(c->right)) {
    if (value_of(c) != value_of(close)) continue;
    if (apostrophe && is_letter(char_after(c->right))) continue;
    return c == close;
  }
  return false;
}

bool sentence_closed() {
  SyncMark* m = nearest_left(Stream::sentence, vars().input_start);
  for (; m != nullptr && is_defined(m, Stream::sentence);) {
    Link l = left_link(m, Stream::sentence);
    if (l.is_token()) {
      return record_field(Stream::sentence, token_data(l.token()), Field::sentence_name) ==
             static_cast<int>(SentenceName::sent);
    }
    m = l.mark();
  }
  return false;
}

int end_statement(SyncMark* a, Mark& b) {
  phrase_accents(a, b);
  if (sentence_closed()) {
    vars().sentence_complete = 1;
    trailing_punct(b, b);
    vars().text_scan_mark = b;
  }
  return kDone;
}

int spelled(SyncMark* a, Mark& b) {
  spell_symbol(a, b);
  return kFailed;
}

int end_by_class(SyncMark* a, Mark& b) {
  if (blank_or_end(b)) return end_statement(a, b);
  if (!is_closing(char_after(b))) return spelled(a, b);
  b = behind(b);
  if (blank_or_end(b)) return end_statement(a, b);
  if (is_punct(char_after(b))) {
    sentence_end(b, b);
    return kDone;
  }
  return spelled(a, b);
}

int end_phrase_only(SyncMark* a, Mark& b) {
  if (is_quote(char_after(b))) {
    SyncMark* quote_left = b;
    b = behind(b);
    if (closes_opening_quote(quote_left)) {
      if (Token* w = word_right_of(vars().nuclear_word_left)) {
        set_word_field(w, Field::word_stress_level, 2);
        set_word_field(w, Field::word_function, Function::not_funct);
      }
      vars().accent_given = 1;
      return blank_or_end(b) ? kDone : spelled(a, b);
    }
  }
  if (blank_or_end(b)) {
    phrase_accents(a, b);
    return kDone;
  }
  spell_symbol(a, b);
  return kDone;
}

}  // namespace

int sentence_end(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (char_after(a) == nullptr) return proc.done(kFailed);
  v.read_next_chunk = 1;
  reading_vars().punct_class = 0;
  text_vars().pause_length = -1;
  if (a == v.tessel_start.get() || char_before(a) == nullptr || is_blank(char_before(a))) {
    return proc.done(spelled(a, b));
  }
  const int cls = classify(a, b);
  reading_vars().punct_class = cls;
  if (cls == 0) return proc.done(spelled(a, b));
  if (cls == kPhraseOnly) return proc.done(end_phrase_only(a, b));
  return proc.done(end_by_class(a, b));
}

}  // namespace korvan
