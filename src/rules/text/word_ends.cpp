// The small tests about the end of a word that the normaliser and the dictionary procedures
// share: where a word ends, an ellipsis, and the period behind an abbreviation, which goes unless
// it also ends the sentence ("Dr. Smith" loses it, "at 5 p.m.  Then" keeps it).
#include "dict/abbreviations.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "rules/text/phrase_ends.h"
#include "rules/text/word_marks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

bool word_end_at(SyncMark* p) {
  Token* c = char_after(p);
  if (is_blank(c) || is_punct(c) || at_input_end(p)) return true;
  if (is(c, InpChar::hyphen) || is(c, InpChar::double_quote)) return true;
  if (is(c, InpChar::apostrophe) && word_end_at(c->right)) return true;
  return is(c, InpChar::close_paren) || is(c, InpChar::close_bracket) || is(c, InpChar::slash);
}

bool is_s(const Token* c) { return is(c, InpChar::s) || is(c, InpChar::S); }

}  // namespace

int scan_word_end(SyncMark* p) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(word_end_at(p));
}

int ellipsis(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  SyncMark* p = a;
  while (is_blank(char_after(p))) p = behind(p);
  for (int i = 0; i < 3; ++i) {
    if (!is(char_after(p), InpChar::period)) return proc.done(kFailed);
    p = behind(p);
  }
  if (is(char_after(p), InpChar::period)) return proc.done(kFailed);
  b = p;
  if (at_input_end(p)) vars().ellipsis_at_end = 1;
  return proc.done(kDone);
}

int abbreviation_period(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  Token* period = char_after(b);
  if (!is(period, InpChar::period) || !word_end_at(period->right)) return proc.done(kFailed);
  Mark p;
  p = period->right;
  if (lookup_abbr(a, b) != kDone) return proc.done(kFailed);
  if (trailing_punct(b) == kDone) return proc.done(kDone);
  delete_with_left_mark(char_after(b));
  b = p;
  if (Token* q = char_after(p); is(q, InpChar::apostrophe) && is_s(char_after(q->right))) {
    b = behind(q->right);
  }
  return proc.done(kDone);
}

int check_previous_word(SyncMark* p) {
  Procedure proc;
  if (!proc) return kFailed;
  if (p == nullptr || !is_defined(p, Stream::word)) return proc.done(kFailed);
  Link l = left_link(p, Stream::word);
  if (l.is_token() || l.mark() == nullptr) return proc.done(kFailed);
  Link w = left_link(l.mark(), Stream::word);
  if (!w.is_token()) return proc.done(kFailed);
  Token* word = w.token();
  return proc.done(in_word_set(WordSet::numeral_cue_words, Stream::inp, word->left, word->right));
}

}  // namespace korvan
