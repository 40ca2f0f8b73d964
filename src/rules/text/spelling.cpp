#include "rules/text/spelling.h"

#include "dict/char_names.h"
#include "rules/text/inp_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Whether the character after p ends a token that has begun: a blank, a "." that is the last
// character of the input, or punctuation followed by a blank or the end of the input.
bool ends_token(SyncMark* p) {
  Token* c = char_after(p);
  if (is_blank(c)) return true;
  if (!is_punct(c)) return false;
  if (is(c, InpChar::period) && at_input_end(c->right)) return true;
  return is_blank(char_after(c->right)) || at_input_end(c->right);
}

}  // namespace

int spell_token(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark p;
  p = a;
  for (int count = 0;; ++count) {
    Token* c = char_after(p);
    if (c == nullptr) {
      p = gap_end(p);
      break;
    }
    if (count > 0 && ends_token(p)) break;
    Mark q;
    q = c->right;
    lookup_char_name(c->left, q);
    p = q;
  }
  b = p.get() == vars().tessel_end.get() ? vars().input_start.get() : p.get();
  vars().read_next_chunk = 0;
  return proc.done(kDone);
}

int spell_letters(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark p;
  Mark end;
  p = a;
  end = b;
  while (p.get() != end.get()) {
    Token* c = first_token_right(Stream::inp, p, end);
    if (c == nullptr) break;
    Mark q;
    q = c->right;
    lookup_char_name(c->left, q);
    p = q;
  }
  vars().read_next_chunk = 0;
  return proc.done(kDone);
}

int spell_symbol(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  spell_token(a, b);
  vars().read_next_chunk = 0;
  return proc.done(kDone);
}

}  // namespace korvan
