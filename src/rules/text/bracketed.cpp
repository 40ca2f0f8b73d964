// Converting a transcription walks its characters once. Each phone is made over its own
// character, so the phone stream has a gap wherever a character made none (a digit, a blank, a
// part in braces); once the "]" is reached those gaps are closed by taking the marks after each
// phone out of the phone stream, and the phones of the word lie edge to edge up to the "]".
#include "rules/text/bracketed.h"

#include "rules/text/inp_text.h"
#include "rules/text/spelling.h"
#include "tessel/core/access.h"
#include "tessel/io/logical_file.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The phone a character names, or GAP. "?" and "F" name the glottal stop and the flap although
// their own phonetic form is GAP.
std::uint8_t phone_of(const Token* c) {
  if (is(c, InpChar::question)) return static_cast<std::uint8_t>(Phone::glottal_stop);
  if (is(c, InpChar::F)) return static_cast<std::uint8_t>(Phone::F);
  return static_cast<std::uint8_t>(record_field(Stream::inp, token_data(c), Field::inp_phon_form));
}

// The vowel phones written by a character that is not a vowel letter.
bool names_vowel(const Token* c) {
  if (is_vowel_letter(c)) return true;
  const InpChar v = value_of(c);
  return v == InpChar::c || v == InpChar::H || v == InpChar::W || v == InpChar::Y ||
         v == InpChar::R || v == InpChar::X || v == InpChar::x;
}

bool holds_vowel(SyncMark* a, SyncMark* b) {
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    if (names_vowel(t.token)) return true;
  }
  return false;
}

// Behind the "}" that closes the "{" at c, or behind c alone when nothing closes it.
SyncMark* skip_braces(Token* c) {
  for (Token* t = char_after(c->right); t != nullptr; t = char_after(t->right)) {
    if (is(t, InpChar::close_brace)) return t->right;
    if (is(t, InpChar::close_bracket)) break;
  }
  return c->right;
}

// The phones from `first` to the "]" (whose right mark is b) close ranks: a mark right after a
// phone that leads straight on to another mark of the phone stream leaves that stream, so the
// phone before it reaches on. Pauses are phones like any other here.
void close_phone_gaps(SyncMark* first, SyncMark* b) {
  SyncMark* m = first;
  while (m != nullptr && m != b) {
    Link right = right_link(m, Stream::phone);
    if (right.is_token()) {
      m = right.token()->right;
      continue;
    }
    SyncMark* next = right.mark();
    if (next != nullptr && left_link(m, Stream::phone).is_token()) {
      remove_sync(Stream::phone, m);
    }
    m = next;
  }
}

// The "]" ends the transcription: the phones close up to it, and it leaves the input.
void end_at_bracket(SyncMark* first, Token* bracket) {
  project(bracket->right, {Stream::phone});
  if (first != nullptr) close_phone_gaps(first, bracket->right);
  delete_with_left_mark(bracket);
}

void report_invalid(const Token* c) {
  lfile_printf(static_cast<int>(BuiltinLfile::cmdout), false, "\ninvalid symbol in SPR %s",
               kInpNames[static_cast<int>(value_of(c))]);
}

}  // namespace

int spr_to_phones(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark s;
  Mark t;
  Mark p;
  Mark first;  // left mark of the first phone made
  s = a;
  t = b;
  if (!holds_vowel(s, t)) return proc.done(kFailed);
  p = gap_end(s);
  for (Token* c = char_after(p); c != nullptr; c = char_after(p)) {
    b = c->right;
    if (is(c, InpChar::open_brace)) {
      p = skip_braces(c);
      continue;
    }
    if (is(c, InpChar::close_bracket)) {
      end_at_bracket(first, c);
      return proc.done(kDone);
    }
    p = c->right;
    if (is_digit(c) || is_blank(c)) continue;
    const std::uint8_t phone = phone_of(c);
    if (phone == 0) {
      report_invalid(c);
      erase(Stream::phone, span(s, t));
      return proc.done(kFailed);
    }
    if (!first) first = c->left;
    write_value(Stream::phone, c->left, c->right, phone);
  }
  return proc.done(kDone);
}

int spr_word(Mark& a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  if (spr_to_phones(a, b) == kDone) {
    vars().new_words = 1;
    write_value(Stream::morph, a, b, static_cast<std::uint8_t>(MorphName::root));
    return proc.done(kDone);
  }
  Token* before = char_before(a);
  for (; is_digit(before); before = char_before(a)) a = before->left;
  if (is(before, InpChar::open_bracket)) a = before->left;
  if (Token* c = char_after(b); is(c, InpChar::close_bracket)) b = c->right;
  spell_token(a, b);
  return proc.done(kDone);
}

}  // namespace korvan
