// The phones that timing and acoustics work with. Five passes over the word, left to right:
// diphthongs and affricates split in two ("my" /mY/ -> /may/), an /h/ after a consonant inside a
// syllable goes, /n/ before a velar becomes /G/ and an /s/ before a voiced consonant in a
// stressed syllable /z/, a /t/ or /d/ after a vowel becomes a glottal stop with a syllabic /n/
// ("button") or a flap ("water"), and /o/ before /r/ becomes /c/ ("more").
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

// Visits every phone of the word with phone_left..phone_right on it. The visit may rewrite or
// delete the phone; the walk goes on at the phone's right mark.
template <class Visit>
void each_phone(Visit visit) {
  Mark at;
  Mark next;
  at = on_right(Stream::phone, vars().word_left);
  SyncMark* end = on_right(Stream::phone, vars().word_right);
  while (at && end != nullptr && at != end) {
    TokenAt t = phone_after(at);
    if (!t || !at_or_before(t.right(), end)) break;
    vars().phone_left = t.left();
    vars().phone_right = t.right();
    next = t.right();
    visit(t);
    at = next;
  }
}

bool in_word(TokenAt t) { return t && at_or_before(vars().word_left, t.left()); }
bool before_word_end(TokenAt t) { return t && at_or_before(t.right(), vars().word_right); }
TokenAt following(TokenAt t) { return phone_after(t.right(), vars().word_right); }
TokenAt preceding(TokenAt t) { return phone_before(t.left()); }
bool mark_before(TokenAt t, Stream s) { return PhoneContext(t.left(), t.right()).starts(s); }
bool mark_after(TokenAt t, Stream s) { return PhoneContext(t.left(), t.right()).ends(s); }
// The syllable mark in the gap before the phone, or null.
SyncMark* syllable_starting_at(TokenAt t) {
  return mark_before(t, Stream::syllable) ? on_right(Stream::syllable, t.left()) : nullptr;
}

// The phone becomes the first of two, the second (a glide when `glide`) taking a new mark.
void split(TokenAt t, const PhoneString& two, bool glide) {
  SyncMark* r = t.right();
  if (write(Stream::phone, span(t.left(), r), two) != kDone || !glide) return;
  TokenAt second = phone_before(r);
  set(Stream::phone, Field::phone_class, span_of(second), PhoneClass::glide);
  set(Stream::phone, Field::phone_place_of_artic, span_of(second), Place::undefined);
}

void split_pass(TokenAt t) {
  if (phone_is(t, 'Y')) return split(t, "/a y/", true);
  if (phone_is(t, 'W')) return split(t, "/a w/", true);
  if (phone_is(t, 'O')) return split(t, "/c y/", true);
  if (phone_is(t, 'C')) return split(t, "/t S/", false);
  if (phone_is(t, 'J')) return split(t, "/d Z/", false);
  if (phone_is(t, 'A') && before_word_end(following(t)) && phone_is(following(t), 'r')) {
    rewrite_phone(t, PhoneSym('e').value);
  }
}

void h_pass(TokenAt t) {
  if (phone_is(t, 'h') && in_word(preceding(t)) && is_consonant(preceding(t)) &&
      !mark_before(t, Stream::syllable)) {
    delete_phone(t);
  }
}

// An /s/ voiced before a voiced consonant inside a stressed root syllable: "Jersey".
bool s_voices(TokenAt s) {
  if (!phone_is(s, 's') || mark_before(s, Stream::morph) || mark_after(s, Stream::morph)) {
    return false;
  }
  TokenAt n = following(s);
  if (!n || !n.has(Field::phone_voicing, Voicing::voic) || is_vowel(n) || phone_is(n, 'w')) {
    return false;
  }
  TokenAt more = following(n);
  if (!more || !at_or_before(more.right(), vars().root_right)) return false;
  return syllable_value_at(on_left(Stream::syllable, s.left())) == 1;
}

void allophone_pass(TokenAt t) {
  if (phone_is(t, 'n') && before_word_end(following(t)) &&
      following(t).has(Field::phone_place_of_artic, Place::vel)) {
    rewrite_phone(t, PhoneSym('G').value);
  } else if (vars().word_found == 0 && s_voices(t)) {
    rewrite_phone(t, PhoneSym('z').value);
  }
}

bool morph_begins_auto(TokenAt t) {
  SyncMark* start = on_left(Stream::morph, t.left());
  return start != nullptr && spells_right(start, "auto", vars().word_right) != nullptr;
}

// "button" /bHtxn/ -> /bH?/ + a syllabic /n/ under a nucleus of its own.
void syllabic_n(TokenAt stop, TokenAt vowel, TokenAt n) {
  SyncMark* s = syllable_starting_at(stop);
  if (s == nullptr || syllable_value_at(syllable_start_before(s)) <= 0 ||
      syllable_value_at(s) != 0 || mark_before(stop, Stream::morph)) {
    return;
  }
  if (phone_is(stop, 't')) rewrite_phone(stop, PhoneSym('?').value);
  Mark l;
  Mark r;
  l = vowel.left();
  r = mark_after(vowel, Stream::syllable) ? vowel.right() : n.right();
  const bool own_nucleus = r == n.right();
  write(Stream::phone, span(l, r), "/n/");
  set(Stream::phone, Field::phone_class, span(l, r), PhoneClass::vow);
  set(Stream::phone, Field::phone_sonority, span(l, r), Sonority::son);
  if (own_nucleus) write_name(Stream::nucleus, l, r, static_cast<std::uint8_t>(NucleusName::nuc));
}

bool function_word() {
  return token_right(Stream::word, vars().word_left).has(Field::word_function, Function::funct);
}

void flap(TokenAt t) {
  const bool t_stop = phone_is(t, 't');
  SyncMark* l = t.left();
  rewrite_phone(t, PhoneSym('F').value);
  set(Stream::phone, Field::phone_diaph_ghost, span(l, phone_after(l).right()),
      t_stop ? DiaphGhost::t : DiaphGhost::d);
}

void stop_pass(TokenAt t) {
  if (!phone_is(t, 't') && !phone_is(t, 'd')) return;
  TokenAt prev = preceding(t);
  if (!in_word(prev)) return;
  if (!is_vowel(prev) && !phone_is(prev, 'r') && !prev.has(Field::phone_class, PhoneClass::glide)) {
    return;
  }
  TokenAt v = following(t);
  TokenAt n = v ? following(v) : v;
  if (phone_in(v, "/x X/") && phone_is(n, 'n') && before_word_end(n) && !morph_begins_auto(t)) {
    return syllabic_n(t, v, n);
  }
  SyncMark* s = syllable_starting_at(t);
  SyncMark* before = syllable_start_before(s);
  const bool unstressed_syllable = s != nullptr && before != nullptr &&
                                   at_or_before(vars().word_left, before) &&
                                   syllable_value_at(s) == 0;
  if (unstressed_syllable || function_word()) flap(t);
}

void o_pass(TokenAt t) {
  if (phone_is(t, 'o') && phone_is(following(t), 'r') && before_word_end(following(t)) &&
      !mark_after(t, Stream::morph)) {
    rewrite_phone(t, PhoneSym('c').value);
  }
}

}  // namespace

int phone_split() {
  Procedure proc;
  if (!proc) return kFailed;
  each_phone(split_pass);
  each_phone(h_pass);
  if (vars().word_has_phones == 0) each_phone(allophone_pass);
  each_phone(stop_pass);
  each_phone(o_pass);
  return proc.done(kDone);
}

int run_phone_split() {
  Procedure proc;
  if (!proc) return kFailed;
  phone_split();
  return proc.done(kDone);
}

}  // namespace korvan
