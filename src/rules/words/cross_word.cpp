// Pronunciations adjusted for running speech: weak function words lose their stress and full
// vowels inside a phrase ("and" /xn/, "to" /tX/), a word-final /t/ or /d/ flaps before a vowel
// ("at all"), the /t/ of "to" flaps after a stressed vowel, and "the" takes /i/ before a vowel.
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"
#include "tessel/core/access.h"

namespace korvan {
namespace {

struct Word {
  SyncMark* left = nullptr;
  SyncMark* right = nullptr;
  explicit operator bool() const { return left != nullptr; }
};

// The phones of a word, first to last.
TokenAt first_phone(const Word& w) {
  TokenAt t = phone_after(w.left, w.right);
  return t && at_or_before(t.right(), w.right) ? t : TokenAt{nullptr, Stream::phone};
}
TokenAt last_phone(const Word& w) {
  TokenAt t = phone_before(w.right);
  return t && at_or_before(w.left, t.left()) ? t : TokenAt{nullptr, Stream::phone};
}
TokenAt next_in(const Word& w, TokenAt t) {
  TokenAt n = next_phone(t, on_right(Stream::phone, w.right));
  return n && at_or_before(n.right(), w.right) ? n : TokenAt{nullptr, Stream::phone};
}

bool is_function(const Word& w) {
  return token_right(Stream::word, w.left).has(Field::word_function, Function::funct);
}
bool in_set(const Word& w, WordSet set) { return in_word_set(set, Stream::inp, w.left, w.right); }
// A phrase mark lies between the word and the next one.
bool ends_phrase(const Word& w) { return gap_right_has(Stream::word, w.right, Stream::inton_phr); }
bool weak(const Word& w) { return in_set(w, WordSet::weak_function_words) && !ends_phrase(w); }

bool phones_are(const Word& w, const PhoneString& phones) {
  TokenAt t = first_phone(w);
  for (std::uint8_t v : phones) {
    if (!t || phone_of(t) != v) return false;
    t = next_in(w, t);
  }
  return !t;
}

bool alveolar_or_palatal(TokenAt t) {
  return t.has(Field::phone_place_of_artic, Place::alv) ||
         t.has(Field::phone_place_of_artic, Place::pal);
}

void set_stress0(const Word& w) {
  for (TokenAt t = first_phone(w); t; t = next_in(w, t)) {
    set(Stream::phone, Field::phone_stress, span_of(t), Stress::stress0);
  }
}

void unstress_syllables(const Word& w) {
  for (SyncMark* s = on_right(Stream::syllable, w.left);
       s != nullptr && strictly_before(s, w.right);) {
    SyncMark* e = syllable_end_after(s);
    if (e == nullptr || !at_or_before(e, w.right)) break;
    write_syllable(s, e, 0);
    s = e;
  }
}

// /x r/ inside one syllable becomes /R/.
void join_x_r(TokenAt x) {
  TokenAt r = next_phone(x);
  if (!phone_is(x, 'x') || !phone_is(r, 'r') ||
      PhoneContext(x.left(), x.right()).ends(Stream::syllable)) {
    return;
  }
  write(Stream::phone, span(x.left(), r.right()), "/R/");
}

// Walks the phones of a word; the visit may rewrite the phone it is given.
template <class Visit>
void each_phone_of(const Word& w, Visit visit) {
  Mark at;
  at = w.left;
  for (TokenAt t = phone_after(at, w.right); t && at_or_before(t.right(), w.right);
       t = phone_after(at, w.right)) {
    at = t.right();
    visit(t);
  }
}

// The reduced vowels of a function word: unstressed front vowels become /X/, /x r/ becomes /R/.
void reduce_unstressed(const Word& w, TokenAt t) {
  if (!is_vowel(t) || !t.has(Field::phone_stress, Stress::stress0) || phone_is(t, 'n')) return;
  TokenAt next = next_in(w, t);
  if (phone_is(t, 'I') && phone_is(next, 'G')) return;
  if (phone_in(t, "/i I e E/") && next && !phone_in(next, "/r l m n/")) {
    rewrite_phone(t, PhoneSym('X').value);
  } else if (phone_is(t, 'x') && next) {
    join_x_r(t);
  }
}

}  // namespace

int reduce_function_word() {
  Procedure proc;
  if (!proc) return kFailed;
  Word w{vars().word_left, vars().word_right};
  if (weak(w)) {
    if (phones_are(w, "/A n d/")) delete_phone(last_phone(w));
    unstress_syllables(w);
    set_stress0(w);
    vars().root_left = vars().word_left.get();
    vars().root_right = vars().word_right.get();
  }
  each_phone_of(w, [&](TokenAt t) { reduce_unstressed(w, t); });
  return proc.done(kDone);
}

namespace {

// A /t/ or /d/ becomes the flap /F/ that remembers it.
void flap(TokenAt stop) {
  const bool t_stop = phone_is(stop, 't');
  SyncMark* l = stop.left();
  rewrite_phone(stop, PhoneSym('F').value);
  if (TokenAt f = phone_after(l)) {
    set(Stream::phone, Field::phone_diaph_ghost, span_of(f),
        t_stop ? DiaphGhost::t : DiaphGhost::d);
  }
}

// The word token right of m and the word straight after it (an empty gap between them).
Word word_at(SyncMark* m) {
  TokenAt t = token_right(Stream::word, m);
  return t ? Word{t.left(), t.right()} : Word{};
}

bool starts_with_vowel(const Word& n) { return n && is_vowel(first_phone(n)); }

// The letter that spells the first phone of the word is its first letter, an "a": "and".
bool spelled_by_first_a(const Word& w, TokenAt v) {
  return v.left() == on_right(Stream::phone, w.left) && spells_right(w.left, "a", w.right);
}

void weaken(const Word& w, const Word& n) {
  TokenAt last = last_phone(w);
  if (!last) return;
  if (phone_is(last, 'z') && n && phone_in(first_phone(n), "/s z/")) {
    set(Stream::phone, Field::phone_voicing, span_of(last), Voicing::not_voic);
  }
  each_phone_of(w, [&](TokenAt v) {
    if (!is_vowel(v)) return;
    if (v.right() == last.right() && starts_with_vowel(n)) return;
    // The neighbours may lie in the words around: "cut of" /kHt Xv/; the next word counts only
    // once it has phones.
    TokenAt before = phone_before(v.left());
    TokenAt after = phone_after(v.right(), n ? n.right : w.right);
    bool near_alveolar = alveolar_or_palatal(before) || alveolar_or_palatal(after);
    if (near_alveolar && !spelled_by_first_a(w, v)) {
      rewrite_phone(v, PhoneSym('X').value);
    } else if (!phone_is(v, 'R')) {
      SyncMark* l = v.left();
      rewrite_phone(v, PhoneSym('x').value);
      join_x_r(phone_after(l));
    }
  });
}

// "at all": a final /t/ or /d/ after a vowel flaps before a vowel; before a weak "h" word the
// /h/ goes ("get him" /gEFIm/).
void flap_across(const Word& w, const Word& n) {
  TokenAt last = last_phone(w);
  if (!last || !phone_in(last, "/t d/") || !n) return;
  TokenAt prev = phone_before(last.left());
  if (!at_or_before(w.left, prev ? prev.left() : w.right)) return;
  if (!is_vowel(prev) && !phone_is(prev, 'r') && !prev.has(Field::phone_class, PhoneClass::glide)) {
    return;
  }
  TokenAt first = first_phone(n);
  const bool h_word = in_set(n, WordSet::h_dropping_words);
  const bool h_vowel = phone_is(first, 'h') && is_vowel(next_in(n, first)) && h_word;
  if (!is_vowel(first) && !h_vowel) return;
  flap(last);
  if (!is_function(n) || !h_word || !phone_is(first, 'h')) return;
  // The vowel reaches back to the word's start, under a nucleus of its own.
  TokenAt vowel = next_in(n, first);
  if (!vowel) return;
  Mark nucleus_end;
  TokenAt old = token_right(Stream::nucleus, on_right(Stream::nucleus, vowel.left()));
  nucleus_end = old && old.left() == vowel.left() ? old.right() : vowel.right();
  erase(Stream::phone, span_of(first));
  remove_sync(Stream::phone, vowel.left());
  write_name(Stream::nucleus, n.left, nucleus_end, static_cast<std::uint8_t>(NucleusName::nuc));
}

void flap_to(const Word& w) {
  SyncMark* e = spells_right(w.left, "to", nullptr);
  if (!is_function(w) || e == nullptr ||
      gap_rightmost(Stream::inp, e) != gap_rightmost(Stream::inp, on_right(Stream::inp, w.right))) {
    return;
  }
  TokenAt before = phone_before(w.left);
  if (!(is_vowel(before) || before.has(Field::phone_class, PhoneClass::glide)) ||
      !before.has(Field::phone_stress, Stress::stress1)) {
    return;
  }
  TokenAt t = first_phone(w);
  if (phone_is(t, 't')) flap(t);
}

void the_before_vowel(const Word& w, const Word& n) {
  TokenAt d = first_phone(w);
  TokenAt v = next_in(w, d);
  if (!phone_is(d, 'D') || !phone_in(v, "/H x X/") || next_in(w, v) || !starts_with_vowel(n)) {
    return;
  }
  rewrite_phone(v, PhoneSym('i').value);
}

}  // namespace

int cross_word_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  Mark at;
  at = on_right(Stream::word, vars().group_left);
  SyncMark* end = vars().group_right;
  while (at && end != nullptr && at_or_before(at, end)) {
    Word w = word_at(at);
    if (!w || !at_or_before(w.right, end)) break;
    Word n = word_at(w.right);
    if (is_function(w) && weak(w)) weaken(w, n);
    flap_across(w, n);
    flap_to(w);
    the_before_vowel(w, n);
    at = w.right;
  }
  return proc.done(kDone);
}

}  // namespace korvan
