// Character names. Most names are plain entries of the lexicon; the code here adds what depends
// on the context: the spelling alphabet, which replaces a letter's name while it is switched on,
// the ampersand and asterisk read two ways, and the letters a and I, which are left to the word
// rules where they are the article ("a cat") or the pronoun ("I said").
#include "dict/char_names.h"

#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr LetterString kSpellingWords[] = {
    " alpha",  " bravo",   " charlie", " delta",  " echo",   " foxtrot", " golf",
    " hotel",  " india",   " juliet",  " kilo",   " leema",  " mike",    " november",
    " oscar",  " papa",    " kaybeck", " romeo",  " sierra", " tango",   " uniform",
    " victor", " whiskey", " xray",    " yankee", " zulu",
};
static_assert(std::size(kSpellingWords) == 26);

bool on(const Int& mode) { return mode == 1; }

bool spelling_out() { return on(vars().spell_mode) || on(vars().letters_digits_mode); }

// The word of the spelling alphabet for a letter of either case.
const LetterString& spelling_word(const std::uint8_t* letter) {
  char c = kInpNames[static_cast<int>(char_value(letter))][0];
  int index = c >= 'a' ? c - 'a' : c - 'A';
  return kSpellingWords[index];
}

bool is_char(const std::uint8_t* c, InpChar value) {
  return c != nullptr && char_value(c) == value;
}

bool is_punct(const std::uint8_t* c) {
  return c != nullptr && char_type(c) == CharacterType::punct;
}

// Whether a letter lies between from and stop (or the stream's end), going one way.
bool letter_before_reaching(const SyncMark* from, const SyncMark* stop, bool rightwards) {
  for (const SyncMark* m = from; m != nullptr && m != stop;) {
    Link next = rightwards ? right_link(m, Stream::inp) : left_link(m, Stream::inp);
    if (Token* t = next.token()) {
      if (char_type(token_data(t)) == CharacterType::letter) return true;
      m = rightwards ? t->right : t->left;
    } else {
      m = next.mark();
    }
  }
  return false;
}

// An a with nothing but non-letters or a punctuation mark on either side: "a." in a list, "(a)".
bool stands_alone(SyncMark* l, SyncMark* r) {
  bool left_free =
      !letter_before_reaching(l, vars().tessel_start, false) || is_punct(char_left_of(l));
  bool right_free =
      !letter_before_reaching(r, vars().input_start, true) || is_punct(char_right_of(r));
  return left_free && right_free;
}

int name_a(SyncMark* l, SyncMark* r) {
  if (spelling_out()) return write_letters(Stream::inp, span(l, r), " ay");
  if (on(vars().phonetic_alphabet_mode)) return write_letters(Stream::inp, span(l, r), " alpha");
  if (stands_alone(l, r)) return write_letters(Stream::inp, span(l, r), " ay");
  const std::uint8_t* after = char_right_of(r);
  if (is_char(after, InpChar::apostrophe)) return write_letters(Stream::inp, span(l, r), " ay");
  if (after != nullptr && !is_letter(after) && !is_char(after, InpChar::space)) {
    return write_letters(Stream::inp, span(l, r), " ay");  // "a-", "a)"
  }
  const std::uint8_t* before = char_left_of(l);
  if (before != nullptr && !is_char(before, InpChar::space) &&
      !is_char(before, InpChar::double_quote)) {
    return write_letters(Stream::inp, span(l, r), " ay");
  }
  return kFailed;  // the article
}

bool opens_a_word(const std::uint8_t* before) {
  return is_char(before, InpChar::space) || is_char(before, InpChar::double_quote) ||
         is_char(before, InpChar::open_paren) || is_char(before, InpChar::backquote);
}

int name_capital_i(SyncMark* l, SyncMark* r) {
  if (spelling_out()) return write_letters(Stream::inp, span(l, r), " eye");
  bool word_start = same_place(l, vars().utterance_start) || opens_a_word(char_left_of(l));
  if (word_start && word_ends_at(r)) return kFailed;  // the pronoun
  if (on(vars().phonetic_alphabet_mode)) return write_letters(Stream::inp, span(l, r), " india");
  return write_letters(Stream::inp, span(l, r), " eye");
}

int name_ampersand(SyncMark* l, SyncMark* r) {
  if (is_char(char_left_of(l), InpChar::space) && is_char(char_right_of(r), InpChar::space)) {
    return write_letters(Stream::inp, span(l, r), " and");
  }
  return write_letters(Stream::inp, span(l, r), " annd");  // "AT&T"
}

int name_character(SyncMark* l, SyncMark* r) {
  int label = find_entry(Dict::char_name, l, r);
  if (label == kNoEntry) return kFailed;
  const std::uint8_t* c = char_right_of(l);
  if (on(vars().letters_digits_mode) && (c == nullptr || (char_type(c) != CharacterType::letter &&
                                                          char_type(c) != CharacterType::digit))) {
    return kFailed;
  }
  vars().new_words = 1;
  switch (label) {
    case entry::char_name::letter_a:
      return name_a(l, r);
    case entry::char_name::capital_i:
      return name_capital_i(l, r);
    case entry::char_name::ampersand:
      return name_ampersand(l, r);
    case entry::char_name::asterisk:
      if (on(vars().math_mode)) return write_letters(Stream::inp, span(l, r), " times");
      return write_letters(Stream::inp, span(l, r), " asterisk");
    default:
      if (on(vars().phonetic_alphabet_mode) && is_letter(c)) {
        return write_letters(Stream::inp, span(l, r), spelling_word(c));
      }
      return write_plain_entry(Dict::char_name, label, l, r);
  }
}

}  // namespace

int lookup_char_name(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(name_character(left, right));
}

}  // namespace korvan
