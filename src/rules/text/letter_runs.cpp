// Each run of letters and digits is offered to the user dictionary as soon as it is read, and
// to the token dictionary when the user dictionary does not know it. A replacement of several
// words makes the driver normalise them before it reads on.
#include "dict/token_dict.h"
#include "dict/user_dict.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The blank-separated pieces of text between a and b.
int pieces(SyncMark* a, SyncMark* b) {
  int n = 0;
  bool in_piece = false;
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    const bool blank = is_blank(t.token);
    if (!blank && !in_piece) ++n;
    in_piece = !blank;
  }
  return n;
}

}  // namespace

int letter_runs(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  // Before the start procedure has opened it there is no dictionary to ask.
  const bool has_main_dict = user_dict_at(v.maindict_slot) != nullptr;
  Mark p;
  Mark end;
  p = a;
  end = b;
  for (Token* c = first_token_right(Stream::inp, p, end); c != nullptr;
       c = first_token_right(Stream::inp, p, end)) {
    if (!is_letter_or_digit(c)) {
      p = c->right;
      continue;
    }
    Mark l;
    Mark r;
    l = c->left;
    r = c->right;
    for (Token* t = first_token_right(Stream::inp, r, end); is_letter_or_digit(t);
         t = first_token_right(Stream::inp, r, end)) {
      r = t->right;
    }
    if (has_main_dict && userdict_lookup_builtin(&v.maindict_slot, &l, &r) == 0) {
      v.sentence_counter = v.sentence_counter + pieces(l, r) - 1;
    } else {
      lookup_tok_dict(l, r);
    }
    p = r;
  }
  return proc.done(kDone);
}

}  // namespace korvan
