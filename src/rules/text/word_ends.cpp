// The small tests about the end of a word that the normaliser and the dictionary procedures
// share: where a word ends, an ellipsis, and the period behind an abbreviation, which goes unless
// it also ends the sentence ("Dr. Smith" loses it, "at 5 p.m.  Then" keeps it).
#include "dict/abbreviations.h"
#include "dict/dict_procedure.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "rules/text/phrase_ends.h"
#include "tessel/notation/rules.h"

namespace korvan {

int scan_word_end(SyncMark* p) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(word_ends_at(p));
}

int ellipsis(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  SyncMark* p = skip_blanks(a);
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
  if (!is(period, InpChar::period) || !word_ends_at(period->right)) return proc.done(kFailed);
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
  return proc.done(previous_word_in_set(p, WordSet::numeral_cue_words));
}

}  // namespace korvan
