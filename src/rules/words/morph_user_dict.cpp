// A root from the user dictionary rootdict.txt. Its translation is a bracketed phonetic text,
// "[1kOr2vxn]": the letters of the root become that text and the text becomes the root's phones.
// A translation that is no such text, or that does not convert, is replaced by the phonetic text
// of "dictionary error", so that the word is still spoken and the fault is heard.
#include "rules/text/bracketed.h"
#include "rules/text/inp_text.h"
#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "tessel/core/access.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Behind the "[" and the stress digits that open a bracketed text l..r ending in its only "]";
// null when the text is not one.
SyncMark* parse_start(SyncMark* l, SyncMark* r) {
  Token* open = char_after(l);
  Token* close = char_before(r);
  if (!is(open, InpChar::open_bracket) || !is(close, InpChar::close_bracket) || open == close) {
    return nullptr;
  }
  for (TokenAt t : tokens(Stream::inp, open->right, close->left)) {
    if (is(t.token, InpChar::close_bracket)) return nullptr;
  }
  SyncMark* m = open->right;
  for (Token* c = char_after(m); c != close && is_digit(c); c = char_after(m)) m = c->right;
  return m;
}

// The "[" and digits left of m make no phone: the root's phones start at its left mark.
void start_phones_at(SyncMark* l, SyncMark* m) {
  project(l, {Stream::phone});
  for (Stream s : {Stream::phone, Stream::morph}) {
    if (is_defined(m, s) && left_link(m, s).is_mark()) remove_sync(s, m);
  }
}

// The root's letters become "[1dIk0SX2nEr0i2Er0R]", the phonetic text of "dictionary error"; the
// parse start behind "[1" is returned.
SyncMark* write_error_text(SyncMark* l, SyncMark* r) {
  replace(l, r, "[1");
  SyncMark* m = split_before(Stream::inp, r);
  write_letters(Stream::inp, span(m, r), "dIk0SX2nE");
  SyncMark* rest = split_before(Stream::inp, r);
  write_letters(Stream::inp, span(rest, r), "r0i2Er0R]");
  return m;
}

}  // namespace

int user_dict_entry(PointerVar& left, PointerVar& right) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  Mark l = left.mark;
  Mark r = right.mark;
  if (run_step(pronounce_steps().userdict_lookup, &v.rootdict_slot, &l, &r) != 0) {
    return proc.done(kFailed);
  }
  Mark m = parse_start(l, r);
  if (!m || spr_to_phones(m, r) != kDone) {
    m = write_error_text(l, r);
    spr_to_phones(m, r);
  }
  v.word_has_phones = 1;
  v.word_found = 1;
  start_phones_at(l, m);
  lay_morph(v.root_left, v.root_right, MorphName::root);
  left.mark = l;
  right.mark = r;
  return proc.done(kDone);
}

}  // namespace korvan
