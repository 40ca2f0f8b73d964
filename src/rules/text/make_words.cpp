// Making words: each run of letters the normaliser has produced gets its `word`, `klatt` and
// `DI` tokens, its function-word mark and its default accent. Capitals become lower-case
// letters marked upper. A bracketed transcription, whose phones exist already, is one word.
//
// The accents: every accent candidate of a phrase but the last gets a high prenuclear accent;
// the last (nuclear_word_left) is left to the phrase end.
#include "dict/dict_procedure.h"
#include "dict/funct_words.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using WordTemplate = TokenOf<Stream::word>;

// A reference to the shared template, so what an inline command stored there before the word is
// still in it when the word is made.
WordTemplate& word_template() { return vars().word_template; }
// -1 means that nothing has decided the stress of the coming word yet.
int template_stress() { return word_template().get(Field::word_stress_level); }

bool phones_between(SyncMark* a, SyncMark* b) {
  // Steps through `inp` over a character to its right mark, or over an empty link to the next
  // mark, and looks for a phone at each stop. The mark b itself is not examined, so a phone that
  // begins there does not count.
  for (SyncMark* m = a; m != nullptr && m != b; m = right_link(m, Stream::inp).is_token()
                                                        ? right_link(m, Stream::inp).token()->right
                                                        : right_link(m, Stream::inp).mark()) {
    if (is_defined(m, Stream::phone) && right_link(m, Stream::phone).is_token()) return true;
  }
  return false;
}

// The order matters. check_function_word settles stress and function in the template, start_word
// copies the template into `word`, default_accents still reads both values from it, and only then
// may reset_word_vars clear it for the next word.
void make_one_word() {
  check_function_word();
  start_word();
  default_accents();
  reset_word_vars();
}

// A transcription is one word from its first letter or "?" to b.
void bracketed_word(SyncMark* a, SyncMark* b) {
  RuleVars& v = vars();
  Token* c = char_after(a);
  while (c != nullptr && !is_alpha(c) && !is(c, InpChar::question)) c = char_after(c->right);
  // With no letter or "?" to begin at, the word starts at a.
  v.word_left = c != nullptr ? c->left : a;
  v.word_right = b;
  make_one_word();
}

// The capitals of the run become lower-case letters marked upper: "Bob" is b(upper) o b.
void lower_the_capitals(SyncMark* a, SyncMark* b) {
  for (Token* t = first_token_right(Stream::inp, a, b); t != nullptr;
       t = first_token_right(Stream::inp, t->right, b)) {
    if (!is_upper(t)) continue;
    const auto lower =
        static_cast<std::uint8_t>(record_field(Stream::inp, token_data(t), Field::inp_text_form));
    SyncMark* l = t->left;
    SyncMark* r = t->right;
    // write_value passes on the letter value alone, so the upper mark has to be set after it, on
    // the new token between the same two marks.
    write_value(Stream::inp, l, r, lower);
    set(Stream::inp, Field::inp_letcase, span(l, r), LetterCase::upper);
  }
}

bool ends_in_apostrophe_s(SyncMark* a, SyncMark* b, SyncMark*& before) {
  Token* s = char_before(b);
  if (!is(s, InpChar::s) && !is(s, InpChar::S)) return false;
  Token* apostrophe = char_before(s->left);
  // A bare "'s" is refused, since nothing would be left to look up. In each refusal `before` keeps
  // the caller's value.
  if (!is(apostrophe, InpChar::apostrophe) || same_place(apostrophe->left, a)) return false;
  before = apostrophe->left;
  return true;
}

bool begins_bracketed(SyncMark* word_left) {
  Token* c = char_before(word_left);
  // One digit may stand between the bracket and the word: in "[1hEl2o]" the word starts at "h",
  // and the search steps over "1" to the "[".
  if (is_digit(c)) c = char_before(c->left);
  return is(c, InpChar::open_bracket);
}

}  // namespace

int make_word_tokens(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (phones_between(a, b)) {
    bracketed_word(a, b);
    return proc.done(kDone);
  }
  Mark e;
  // Empty marks at one place are different marks. Both ends are moved to the last mark of their
  // gap, so that the loop can compare marks directly and stop exactly at e.
  v.word_left = gap_end(a);
  e = gap_end(b);
  while (v.word_left.get() != e.get()) {
    Token* c = first_token_right(Stream::inp, v.word_left, e);
    if (c == nullptr) break;
    // Blanks, digits and signs form no word here: "Bob 2 of" gives the words "bob" and "of".
    if (!is_letter(c)) {
      v.word_left = gap_end(c->right);
      continue;
    }
    v.word_right = letter_run_end(v.word_left, e);
    lower_the_capitals(v.word_left, v.word_right);
    v.word_found = 0;
    v.except_stress_found = 0;
    make_one_word();
    v.word_left = gap_end(v.word_right);
  }
  return proc.done(kDone);
}

int start_word() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const bool after_blank = is_blank(char_before(v.word_left));
  if (!after_blank && !same_place(v.word_left, v.tessel_start)) {
    // A word that touches the character before it gets a blank in between. Where prev_empty_mark
    // finds no place for one, the text stays as it is.
    if (SyncMark* m = prev_empty_mark(Stream::inp, v.word_left)) replace(m, v.word_left, " ");
  }
  write(Stream::klatt, span(v.word_left, v.word_right), v.current_voice);
  write(Stream::word, span(v.word_left, v.word_right), v.word_template);
  write(Stream::DI, span(v.word_left, v.word_right), v.di_value);
  // Both edges are projected into each listed stream, so that these streams share the word's
  // boundaries.
  for (SyncMark* m : {v.word_left.get(), v.word_right.get()}) {
    project(m, {Stream::word, Stream::klatt, Stream::morph, Stream::syllable, Stream::phone,
                Stream::F0,   Stream::F1,    Stream::F2,    Stream::F3,       Stream::F4,
                Stream::F5,   Stream::B1,    Stream::B2,    Stream::B3,       Stream::B4,
                Stream::B5,   Stream::FNP,   Stream::FNZ,   Stream::FTP,      Stream::FTZ,
                Stream::TL,   Stream::OQ,    Stream::FL,    Stream::DI,       Stream::AV,
                Stream::AH,   Stream::AF,    Stream::A1F,   Stream::A2F,      Stream::A3F,
                Stream::A4F,  Stream::A5F,   Stream::AB,    Stream::Ms});
  }
  return proc.done(kDone);
}

// A function word ("the", "of") is unstressed and marked funct, unless an inline command gave
// the word its stress. A word ending in "'s" is looked up without it ("who's" as "who").
int check_function_word() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  WordTemplate& t = word_template();
  SyncMark* e = v.word_right;
  // The result can be ignored: e stays at word_right unless the word ends in "'s".
  ends_in_apostrophe_s(v.word_left, v.word_right, e);
  // A stress given beforehand ends the check here, so the content word and slash flags below stay
  // untouched too.
  if (template_stress() != -1) return proc.done(kDone);
  int duration = v.currency_mode;
  if (lookup_funct_words(v.word_left, e, kMembershipOnly, duration) == kDone &&
      !begins_bracketed(v.word_left) && v.after_slash_word == 0) {
    t.set(Field::word_function, Function::funct);
    t.set(Field::word_stress_level, 0);
    return proc.done(kDone);
  }
  // Once a word with stress above 1 has set accent_given, later content words get stress 0, yet
  // remain not_funct.
  if (v.accent_given == 0) {
    t.set(Field::word_stress_level, 1);
    v.content_word_seen = 1;
  } else {
    t.set(Field::word_stress_level, 0);
  }
  t.set(Field::word_function, Function::not_funct);
  // The old flag is cleared before the pending one is passed on; the other way round, the new flag
  // would be lost at once. The word that takes slash_pending thus sets after_slash_word for the
  // following word, which is then not treated as a function word. A function word returns earlier
  // and leaves slash_pending waiting.
  if (v.after_slash_word == 1) v.after_slash_word = 0;
  if (v.slash_pending == 1) {
    v.after_slash_word = 1;
    v.slash_pending = 0;
  }
  return proc.done(kDone);
}

int default_accents() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const int stress = template_stress();
  const bool funct = word_template().get(Field::word_function) == static_cast<int>(Function::funct);
  // A stress of 2 or more makes this word the last accent candidate: accent_given then keeps later
  // words of ordinary stress from taking its place.
  if (stress > 1) {
    default_accent();
    v.accent_given = 1;
  } else if (v.accent_given == 1) {
    // the phrase has its accent already
  } else if (stress == 1 || (stress == 0 && v.content_word_seen == 0 && funct)) {
    // Reached by content words, and by function words only while no content word has been seen, so
    // a phrase of function words alone still has a candidate.
    default_accent();
  }
  return proc.done(kDone);
}

int default_accent() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* nuclear = v.nuclear_word_left;
  // nuclear_word_left equal to phrase_left means that there is no earlier candidate. Otherwise the
  // earlier one gets the high accent, unless it already has an accent of its own, such as one from
  // an inline command.
  if (nuclear != nullptr && nuclear != v.phrase_left.get() && is_defined(nuclear, Stream::word)) {
    if (Token* w = first_token_right(Stream::word, nuclear, nullptr);
        w != nullptr && record_field(Stream::word, token_data(w), Field::word_acc_valu) ==
                            static_cast<int>(Accent::undefined)) {
      set(Stream::word, Field::word_acc_valu, span(w->left, w->right), Accent::h);
    }
  }
  // Moved only after the earlier candidate is served. With three content words, the second call
  // can accent the first word, the third call the second, and the third word stays nuclear.
  v.nuclear_word_left = v.word_left;
  return proc.done(kDone);
}

int reset_word_vars() {
  Procedure proc;
  if (!proc) return kFailed;
  WordTemplate& t = word_template();
  // The word number goes up by one on each call, also on the one from reset_sentence.
  t.set(Field::word_name, t.get(Field::word_name) + 1);
  t.set(Field::word_function, Function::not_funct);
  t.set(Field::word_stress_level, -1);
  t.set(Field::word_focus, Focus::undefined);
  t.set(Field::word_acc_valu, Accent::undefined);
  t.set(Field::word_d_step, Downstep::not_down);
  return proc.done(kDone);
}

int reset_sentence() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.content_word_seen = 0;
  v.accent_given = 0;
  v.sentence_complete = 0;
  // Of the spelling modes only spell_mode ends here; letters_digits_mode and
  // phonetic_alphabet_mode are left as they are.
  v.spell_mode = 0;
  v.ellipsis_at_end = 0;
  v.input_read_flag = 0;
  reset_word_vars();
  TokenOf<Stream::inton_phr>& p = v.phrase_template;
  p.set(Field::inton_phr_name, 1);
  p.set(Field::inton_phr_wind_size, -1);
  p.set(Field::inton_phr_base_level, -1);
  p.set(Field::inton_phr_phr_tone, Tone::l);
  v.chunk_right = v.tessel_start;
  v.phrase_left = v.text_scan_mark;
  // Set after phrase_left, since being equal to it is what tells default_accent that the phrase
  // has no candidate yet.
  v.nuclear_word_left = v.phrase_left;
  v.new_words = 0;
  v.fixed_duration = 0;
  v.fixed_duration_2 = 0;
  return proc.done(kDone);
}

}  // namespace korvan
