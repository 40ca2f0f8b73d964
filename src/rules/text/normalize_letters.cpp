// Words: runs of letters (the apostrophe counts as one), the items read in a spelling mode, and
// items that begin with an apostrophe. A run is read as a word unless its shape says otherwise:
// letters glued to a digit, an abbreviation with its period, capitals to be spelled, a single
// letter named ("b." "x's"), or a run that no English word could be ("hmm", "yyz").
#include "dict/char_names.h"
#include "dict/dict_procedure.h"
#include "rules/text/capitals.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "rules/text/normalize_steps.h"
#include "rules/text/phrase_ends.h"
#include "rules/text/spelling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

void spell_in_spell_mode(SyncMark* a, SyncMark* b) {
  vars().spell_mode = 1;
  spell_letters(a, b);
  vars().spell_mode = 0;
}

// Behind the longest run of letters and digits from p; p itself when none starts there.
SyncMark* run_end(SyncMark* p) {
  for (Token* c = char_after(p); is_letter_or_digit(c); c = char_after(p)) p = c->right;
  return p;
}

bool is_y(const Token* c) { return is(c, InpChar::y) || is(c, InpChar::Y); }

// The end of the spelled item, or null while a word touching the end of the input may go on.
SyncMark* spelled_item_end(SyncMark* start) {
  const RuleVars& v = vars();
  SyncMark* p = behind(start);
  for (Token* next = char_after(p);; next = char_after(p)) {
    if (at_input_end(p)) return v.input_exhausted == 1 && v.phonemes_pending == 0 ? p : nullptr;
    if (is_blank(next)) return p;
    if (is_punct(next) && !is(next, InpChar::comma) && at_input_end(next->right)) return p;
    p = next->right;
  }
}

// Capitals c1..ck (k >= 2), then optionally "'" and "s": c := behind ck, end := behind it all.
bool capitals_shape(SyncMark* start, SyncMark*& c, SyncMark*& end) {
  SyncMark* caps[64];
  int k = 0;
  for (Token* t = char_after(start); is_upper(t) && k < 64; t = char_after(t->right)) {
    caps[k++] = t->right;
  }
  for (; k >= 2; --k) {
    SyncMark* q = caps[k - 1];
    if (Token* a = char_after(q); is(a, InpChar::apostrophe)) q = a->right;
    if (Token* s = char_after(q); is_s(s)) q = s->right;
    if (word_ends_at(q)) {
      c = caps[k - 1];
      end = q;
      return true;
    }
  }
  return false;
}

bool spelled_capitals(SyncMark* start, Mark& end) {
  SyncMark* c = nullptr;
  SyncMark* after = nullptr;
  if (!capitals_shape(start, c, after)) return false;
  if (!in_word_set(WordSet::always_spelled, Stream::inp, start, c) &&
      caps_to_spell(start, c) != kDone) {
    return false;
  }
  end = after;
  spell_in_spell_mode(start, c);
  return true;
}

// A letter standing alone: "b", "x's", "J. Smith". The letter is named, and a period after it
// stays with it unless it ends the sentence.
bool single_letter(SyncMark* start, Mark& end) {
  Token* x = char_after(start);
  Token* next = char_after(x->right);
  Mark q;
  Mark n;
  if (is(next, InpChar::apostrophe) && is_s(char_after(next->right))) {
    end = x->right;
    q = char_after(next->right)->right;
  } else if (end.get() == x->right && next != nullptr && !at_input_end(x->right)) {
    n = next->right;
  } else if (!at_input_end(x->right)) {
    return false;
  }
  lookup_char_name(start, end);
  ellipsis(end, n);
  if (trailing_punct(end) == kDone) return true;
  if (q) return end = q, true;
  Token* period = char_after(end);
  if (!is(period, InpChar::period) || at_input_end(end)) return true;
  // The period, or the ellipsis that n lies behind, goes before "'s" or "-" ("b.'s", "b...-c").
  Token* after = n ? char_after(n) : nullptr;
  if (after != nullptr && is(after, InpChar::apostrophe) && is_s(char_after(after->right))) {
    SyncMark* s_end = char_after(after->right)->right;
    delete_with_left_mark(period->left, n);
    end = s_end;
  } else if (is(after, InpChar::hyphen)) {
    SyncMark* to = n;
    delete_with_left_mark(period->left, n);
    end = to;
  } else if (n) {
    end = n;
  }
  return true;
}

// No vowel letter and no y ("hmm"), two y's in a row, or "y'".
bool unpronounceable(SyncMark* a, SyncMark* b) {
  bool vowel = false;
  const Token* previous = nullptr;
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    if (is_vowel_letter(t.token) || is_y(t.token)) vowel = true;
    if (is_y(previous) && is_y(t.token)) return true;
    previous = t.token;
  }
  return !vowel || spells(a, b, "y'");
}

}  // namespace

bool normalize_spelling_mode(SyncMark* start, Mark& end) {
  SyncMark* e = spelled_item_end(start);
  if (e != nullptr) {
    end = e;
    spell_letters(start, end);
  }
  if (is_punct(char_after(end)) && !at_input_end(end)) {
    RuleVars& v = vars();
    v.spell_mode = 0;
    v.phonetic_alphabet_mode = 0;
    v.letters_digits_mode = 0;
    // Nothing spelled: the punctuation that ended the modes is read as usual in this same call,
    // so that every call moves on (the full stop the driver adds after a spelled last word).
    return e != nullptr;
  }
  return true;
}

void normalize_apostrophe(SyncMark* start, Token* c, Mark& end) {
  end = c->right;
  SyncMark* p = run_end(end);
  if (p == end.get() || is(char_after(end), InpChar::apostrophe)) {
    spell_token(start, end);
    return;
  }
  if (in_word_set(WordSet::apostrophe_words, Stream::inp, start, p)) {
    end = p;
    vars().new_words = 1;
    return;
  }
  // 'quoted': the closing apostrophe goes, the opening one stays and forms no word.
  if (Token* last = char_before(p); is(last, InpChar::apostrophe)) delete_with_left_mark(last);
}

void normalize_letters(SyncMark* start, Mark& end) {
  end = letter_run_end(start);
  vars().new_words = 1;
  if (!word_ends_at(end)) return spell_in_spell_mode(start, end);
  if (abbreviation_period(start, end) == kDone) return;
  const SyncMark* run = end.get();
  if (spelled_capitals(start, end)) return;
  end = const_cast<SyncMark*>(run);
  if (single_letter(start, end)) return;
  if (unpronounceable(start, end)) spell_in_spell_mode(start, end);
}

}  // namespace korvan
