/*
 * Answers the text rules' questions about the characters in `inp` and makes their small edits. A
 * question usually starts from a position: char_after or char_before finds the token there, and
 * field then reads one byte of its record, which the tests compare with a letter, a class or a
 * case. The edits work on a span given by its two marks, and write_value passes that span on
 * through the shared machine state.
 */
#include "rules/text/inp_text.h"

#include "dict/dict_procedure.h"
#include "tessel/core/access.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Reads the record without a null test, so the caller has to rule out a null token first.
std::uint8_t field(const Token* t, Field f) {
  return static_cast<std::uint8_t>(record_field(Stream::inp, token_data(t), f));
}

bool has_type(const Token* t, CharacterType c) {
  return t != nullptr && field(t, Field::inp_character_type) == static_cast<std::uint8_t>(c);
}

}  // namespace

Token* char_after(SyncMark* p) { return first_token_right(Stream::inp, p, nullptr); }

Token* char_before(SyncMark* p) {
  while (p != nullptr && is_defined(p, Stream::inp)) {
    // A left link is either a character, which ends the search, or an earlier mark with nothing in
    // between, from which the walk goes on.
    Link l = left_link(p, Stream::inp);
    if (l.is_token()) return l.token();
    p = l.mark();
  }
  return nullptr;
}

SyncMark* behind(SyncMark* p) {
  Token* t = char_after(p);
  return t != nullptr ? t->right : nullptr;
}

SyncMark* gap_end(SyncMark* p) { return p != nullptr ? last_mark_of_gap(p) : nullptr; }

SyncMark* skip_blanks(SyncMark* p) {
  while (is_blank(char_after(p))) p = behind(p);
  return p;
}

SyncMark* letter_run_end(SyncMark* p, SyncMark* limit) {
  for (Token* c = first_token_right(Stream::inp, p, limit); is_letter(c);
       c = first_token_right(Stream::inp, p, limit)) {
    p = c->right;
  }
  return p;
}

InpChar value_of(const Token* t) {
  return t != nullptr ? static_cast<InpChar>(field(t, Field::inp_name)) : InpChar::gap;
}

// value_of turns a missing character into gap; the null test here keeps it from matching even
// that.
bool is(const Token* t, InpChar c) { return t != nullptr && value_of(t) == c; }
bool is_letter(const Token* t) { return has_type(t, CharacterType::letter); }
bool is_alpha(const Token* t) { return is_letter(t) && !is(t, InpChar::apostrophe); }
bool is_digit(const Token* t) { return has_type(t, CharacterType::digit); }
bool is_punct(const Token* t) { return has_type(t, CharacterType::punct); }
bool is_blank(const Token* t) { return is(t, InpChar::space); }

bool is_upper(const Token* t) {
  return t != nullptr &&
         field(t, Field::inp_letcase) == static_cast<std::uint8_t>(LetterCase::upper);
}

bool is_vowel_letter(const Token* t) {
  return t != nullptr &&
         field(t, Field::inp_letter_type) == static_cast<std::uint8_t>(LetterType::vow);
}

bool is_escaped(const Token* t) {
  return t != nullptr &&
         field(t, Field::inp_afterslash) == static_cast<std::uint8_t>(Afterslash::yes);
}

bool is_letter_or_digit(const Token* t) { return is_letter(t) || is_digit(t); }
bool is_s(const Token* t) { return is(t, InpChar::s) || is(t, InpChar::S); }
bool is_quote(const Token* t) { return is(t, InpChar::double_quote) || is(t, InpChar::apostrophe); }
bool is_query(const Token* t) { return is(t, InpChar::question) || is(t, InpChar::exclamation); }

bool at_input_end(SyncMark* p) {
  // The search stops at input_start, so characters to the right of that mark do not count.
  return first_token_right(Stream::inp, p, vars().input_start.get()) == nullptr;
}

bool blank_or_end(SyncMark* p) { return at_input_end(p) || is_blank(char_after(p)); }

bool spells(SyncMark* a, SyncMark* b, const LetterString& text) {
  int i = 0;
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    // The size test comes first, so a span longer than the text does not read past the values; the
    // return below turns down a shorter one.
    if (i == text.size || field(t.token, Field::inp_name) != text.values[i]) return false;
    ++i;
  }
  return i == text.size;
}

int replace(SyncMark* a, SyncMark* b, const LetterString& text) {
  return write_letters(Stream::inp, span(a, b), text);
}

int write_value(Stream s, SyncMark* l, SyncMark* r, std::uint8_t v) {
  // insert_string is given no marks: its two-point range is taken from the machine state, so both
  // ends must be set before the call.
  machine_state().left = Position(l).timepoint();
  machine_state().right = Position(r).timepoint();
  return rule_result(insert_string(s, Bytes(&v, 1), RangeMode::two_point));
}

void delete_with_left_mark(SyncMark* l, SyncMark* r) {
  delete_tokens(Stream::inp, l, r);
  // The mark that tessel_left() gives is kept; there only the characters go.
  if (l != tessel_left()) remove_sync(Stream::inp, l);
}

void delete_with_left_mark(Token* t) { delete_with_left_mark(t->left, t->right); }

SyncMark* blank_before(SyncMark* m) {
  SyncMark* n = split_before(Stream::inp, m);
  replace(n, m, " ");
  return n;
}

}  // namespace korvan
