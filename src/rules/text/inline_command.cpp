// The interpreter of inline commands. The command word is read once; the colon commands and the
// plain commands are each a run of early returns in the order the rows must be tried, and a word
// that no row takes is spelled from its back quote on. The groups "e", "v" and "dbg" change
// engine switches and the current voice; after any of them the voice becomes the sentence voice
// too, so it outlasts the sentence.
#include "rules/text/inline_command.h"

#include "rules/text/command_groups.h"
#include "rules/text/command_word.h"
#include "rules/text/inp_text.h"
#include "rules/text/spelling.h"
#include "rules/text/text_vars.h"
#include "tessel/core/access.h"
#include "tessel/io/logical_file.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

Int* mode_named(InpChar c) {
  RuleVars& v = vars();
  if (c == InpChar::r) return &v.phonetic_alphabet_mode;
  if (c == InpChar::a) return &v.letters_digits_mode;
  if (c == InpChar::s) return &v.spell_mode;
  return nullptr;
}

void spelling_modes_off() {
  RuleVars& v = vars();
  v.spell_mode = 0;
  v.phonetic_alphabet_mode = 0;
  v.letters_digits_mode = 0;
}

// "`:n" and a mode letter switches every spelling mode off; when the mode it names was off
// already, the command is read again as plain text.
bool mode_off_command(SyncMark* start, const CommandWord& w, Mark& end) {
  if (w.size < 2 || !w.starts(0, "n")) return false;
  Int* mode = mode_named(w.at(1));
  if (mode == nullptr) return false;
  end = w.chars[1]->right;
  const bool was_off = *mode == 0;
  spelling_modes_off();
  if (was_off) {
    // Read as plain text: the escaped back quote is spelled with the rest of the word. Spelling
    // it here rather than returning before it keeps every call moving on through the input.
    escape_next_char(start, end);
    spell_token(start, end);
  }
  return true;
}

bool colon_command(SyncMark* start, const CommandWord& w, Mark& end) {
  RuleVars& v = vars();
  if (w.is(0, "a")) return v.letters_digits_mode = 1, true;
  if (w.is(0, "s")) return v.spell_mode = 1, true;
  if (w.is(0, "sm") || w.is(0, "em")) return true;
  if (w.is(0, "rn")) return v.spell_mode = 1, true;
  if (w.is(0, "r")) return v.phonetic_alphabet_mode = 1, true;
  if (mode_off_command(start, w, end)) return true;
  if (w.is(0, "y")) return put(engine_settings().year_mode, 1), true;
  if (w.is(0, "ny")) return put(engine_settings().year_mode, 0), true;
  return false;
}

bool is_digit_char(InpChar c) { return c >= InpChar::digit0 && c <= InpChar::digit9; }
int digit_of(InpChar c) { return static_cast<int>(c) - static_cast<int>(InpChar::digit0); }

// "`#3": a pause of three units, as a pause phone with its duration.
bool pause_command(SyncMark* start, const CommandWord& w) {
  if (w.size != 2 || w.at(0) != InpChar::hash || !is_digit_char(w.at(1))) return false;
  Int& pause = text_vars().pause_length;
  pause = clamp_to_field(digit_of(w.at(1)) * get(engine_settings().pause_scale));
  write(Stream::phone, span(start, w.end), "/#/");
  write(Stream::Ms, span(start, w.end), static_cast<int>(pause));
  return true;
}

// "`3 ": the stress level of the next word; from 3 on it is focused, from 4 on it rises and
// falls.
bool stress_command(const CommandWord& w) {
  if (w.size != 1 || !is_digit_char(w.at(0)) || !w.followed_by_blank()) return false;
  const int d = digit_of(w.at(0));
  TokenOf<Stream::word>& t = vars().word_template;
  t.set(Field::word_stress_level, d);
  t.set(Field::word_function, Function::not_funct);
  if (d > 2) {
    t.set(Field::word_focus, Focus::foc);
    t.set(Field::word_d_step, Downstep::down);
  }
  if (d > 3) t.set(Field::word_acc_valu, Accent::lhs);
  return true;
}

bool unstressed_command(const CommandWord& w) {
  if (!w.is(0, "00") || !w.followed_by_blank()) return false;
  vars().word_template.set(Field::word_stress_level, 0);
  vars().word_template.set(Field::word_function, Function::funct);
  return true;
}

void set_accent(InpChar letter) {
  TokenOf<Stream::word>& t = vars().word_template;
  auto accent = [&t](Accent a) { t.set(Field::word_acc_valu, a); };
  auto down = [&t] { t.set(Field::word_d_step, Downstep::down); };
  switch (letter) {
    case InpChar::l:
    case InpChar::L:
      return accent(Accent::l);
    case InpChar::h:
    case InpChar::H:
      return accent(Accent::h);
    case InpChar::s:
    case InpChar::S:
      return accent(Accent::lsh), down();
    case InpChar::r:
    case InpChar::R:
      return accent(Accent::lhs), down();
    case InpChar::f:
    case InpChar::F:
      return accent(Accent::hls), down();
    case InpChar::d:
    case InpChar::D:
      return down();
    default:
      return;
  }
}

// "`ah ": an accent on the next word, which is stressed at least to level 1.
bool accent_command(const CommandWord& w) {
  if (w.size != 2 || (w.at(0) != InpChar::a && w.at(0) != InpChar::A)) return false;
  if (!is_letter(w.chars[1]) || !w.followed_by_blank()) return false;
  TokenOf<Stream::word>& t = vars().word_template;
  if (t.get(Field::word_stress_level) == -1) t.set(Field::word_stress_level, 1);
  set_accent(w.at(1));
  return true;
}

void set_word_accent_at(SyncMark* m, Accent a) {
  if (m == nullptr || !is_defined(m, Stream::word)) return;
  if (Token* t = first_token_right(Stream::word, m, nullptr)) {
    set(Stream::word, Field::word_acc_valu, span(t->left, t->right), a);
  }
}

// "`%," "`%%," "`%%%,": the tones of the phrase that the punctuation closes.
bool tone_command(const CommandWord& w, Mark& end) {
  const bool closes = w.next == nullptr || is_punct(w.next);
  if (!closes || !(w.is(0, "%") || w.is(0, "%%") || w.is(0, "%%%"))) return false;
  TokenOf<Stream::inton_phr>& p = vars().phrase_template;
  const bool high_low = w.size == 3;
  p.set(Field::inton_phr_phr_tone, high_low ? Tone::h : Tone::l);
  p.set(Field::inton_phr_bound_tone, high_low ? Tone::l : Tone::h);
  if (w.size == 2) set_word_accent_at(vars().nuclear_word_left, Accent::l);
  end = w.end;
  return true;
}

bool break_command(const CommandWord& w, Mark& end) {
  if (!w.is(0, "/") || !is_punct(w.next)) return false;
  vars().phrase_template.set(Field::inton_phr_bk_index, 3);
  end = w.end;
  return true;
}

bool plain_command(SyncMark* start, const CommandWord& w, Mark& end) {
  if (pause_command(start, w) || stress_command(w) || unstressed_command(w)) return true;
  if (accent_command(w) || tone_command(w, end) || break_command(w, end)) return true;
  return engine_command(start, w, end);
}

}  // namespace

int inline_command(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Token* quote = char_after(start);
  if (quote == nullptr) return proc.done(kDone);
  Token* colon = char_after(quote->right);
  const bool is_colon = is(colon, InpChar::colon) && !at_input_end(quote->right);
  const CommandWord w = CommandWord::read(is_colon ? colon->right : quote->right);
  end = w.end;
  const bool taken =
      w.size > 0 && (is_colon ? colon_command(start, w, end) : plain_command(start, w, end));
  if (!taken) spell_token(start, end);
  return proc.done(kDone);
}

int escape_next_char(SyncMark* a, Mark& b) {
  Procedure proc;
  if (!proc) return kFailed;
  b = a;
  if (Token* c = char_after(a)) {
    set(Stream::inp, Field::inp_afterslash, span(c->left, c->right), Afterslash::yes);
  }
  return proc.done(kDone);
}

int digit_value(const TokenOf<Stream::inp>& token, int& n) {
  const auto c = static_cast<InpChar>(token.get(Field::inp_name));
  if (!is_digit_char(c)) return kFailed;
  n = digit_of(c);
  return kDone;
}

int parse_number(SyncMark* a, SyncMark* b, int& n) {
  Procedure proc;
  if (!proc) return kFailed;
  long value = 0;
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    if (!is_digit(t.token)) {
      char text[64];
      get_stream_text(Stream::inp, a, b, text, sizeof text);
      lfile_printf(static_cast<int>(BuiltinLfile::cmdout), false,
                   "error: %s is not a valid number\n", text);
      return proc.done(kFailed);
    }
    value = value * 10 + digit_of(value_of(t.token));
    if (value > kFieldMax) value = kFieldMax;
  }
  n = static_cast<int>(value);
  return proc.done(kDone);
}

}  // namespace korvan
