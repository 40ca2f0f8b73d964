// What a run of digits is, tried in this order: a leading zero (named, so "007" is read digit by
// digit as each zero is met), a clock time, a year, a fraction, a number closed by a comma, and
// any other number, whose digits are counted with its thousands separators passed over and which
// is read by the reader for its size; thirteen digits or more are spelled.
#include "rules/text/number_expressions.h"

#include "rules/text/digit_text.h"
#include "rules/text/inp_text.h"
#include "rules/text/number_words.h"
#include "rules/text/reading_vars.h"
#include "rules/text/spelling.h"
#include "rules/text/text_vars.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kMaxReadDigits = 12;

// "3:45" or "12:30" with no digit after the minutes: the mark behind the minutes.
SyncMark* clock_time(SyncMark* start) {
  SyncMark* e = letters(start).right("{digit}({digit}|):{digit}{digit}");
  return e != nullptr && !is_digit(char_after(e)) ? e : nullptr;
}

// Four digits, then an optional "s" or "'s", then neither a digit nor a letter: the mark behind
// the four digits.
SyncMark* year_digits(SyncMark* start) {
  SyncMark* e = letters(start).right("{digit}{digit}{digit}{digit}");
  if (e == nullptr) return nullptr;
  SyncMark* s = letters(e).right("('|)s");
  return is_letter_or_digit(char_after(s != nullptr ? s : e)) ? nullptr : e;
}

bool fraction(SyncMark* start, Mark& end) {
  SyncMark* slash_left = behind_digits(start);
  if (!is(char_after(slash_left), InpChar::slash)) return false;
  SyncMark* slash_right = behind(slash_left);
  if (digit_after(slash_right) < 0) return false;
  Mark e;
  e = behind_digits(slash_right);
  vars().slash_pending = 1;
  expand_slash(start, slash_left, slash_right, e);
  vars().slash_pending = 0;
  end = e;  // behind an ordinal suffix the right side took ("3/4th")
  return true;
}

// One to three digits and a comma with no digit after it ("12, 13").
bool closed_by_comma(SyncMark* start, Mark& end) {
  SyncMark* e = behind_digits(start);
  Token* c = char_after(e);
  if (!is(c, InpChar::comma) || digit_after(c->right) >= 0) return false;
  Mark r;
  r = e;
  if (letters(start).right("{digit}({digit}|)({digit}|),") == nullptr) return false;
  read_hundreds(start, r);
  end = r;
  return true;
}

// Walks a plain number: digits counted, thousands separators passed. False when a comma that is
// neither a separator nor punctuation makes the whole thing a token to spell.
bool count_digits(SyncMark* start, SyncMark*& last, int& n) {
  n = 0;
  last = start;
  for (SyncMark* p = start;;) {
    Token* c = char_after(p);
    if (is_digit(c)) {
      ++n;
      last = p = c->right;
      continue;
    }
    if (!is(c, InpChar::comma)) return true;
    SyncMark* q = c->right;
    SyncMark* g = letters(q).right("{digit}{digit}{digit}");
    if (g != nullptr && !is_digit(char_after(g))) {
      p = q;
      continue;
    }
    // A comma at the end of the input is punctuation like one before a blank.
    Token* after = char_after(q);
    if (at_input_end(q) || is_blank(after) || is(after, InpChar::double_quote) ||
        is(after, InpChar::apostrophe)) {
      return true;
    }
    return false;
  }
}

void plain_number(SyncMark* start, Mark& end) {
  SyncMark* last = nullptr;
  int n = 0;
  if (!count_digits(start, last, n)) {
    spell_token(start, end);
    return;
  }
  end = last;
  if (n > kMaxReadDigits) {
    spell_token(start, end);
    return;
  }
  if (n <= 3)
    read_hundreds(start, end);
  else if (n <= 6)
    read_thousands(start, end);
  else if (n <= 9)
    read_millions(start, end);
  else
    read_billions(start, end);
}

}  // namespace

int expand_numbers(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (digit_after(start) == 0) {
    Mark q;
    q = behind(start);
    spell_letters(start, q);
    end = q;
    if (v.currency_mode != 1) expand_decimal_point(q, end);
    return proc.done(kDone);
  }
  if (SyncMark* e = clock_time(start)) {
    end = e;
    expand_time(start, end);
    return proc.done(kDone);
  }
  if (get(engine_settings().year_mode) == 1 && v.currency_mode == 0) {
    if (SyncMark* e = year_digits(start)) {
      Mark y;
      y = e;
      if (read_year(start, y) == kDone) {
        end = y;
        return proc.done(kDone);
      }
    }
  }
  if (v.slash_pending == 0 && fraction(start, end)) return proc.done(kDone);
  if (closed_by_comma(start, end)) return proc.done(kDone);
  plain_number(start, end);
  return proc.done(kDone);
}

int expand_decimal_point(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Token* dot = char_after(start);
  if (!is(dot, InpChar::period) || digit_after(dot->right) < 0) return proc.done(kDone);
  Mark first;
  Mark e;
  first = dot->right;
  e = behind_digits(first);
  replace(dot->left, first, " point");
  read_digits(first, e);
  end = e;
  vars().new_words = 1;
  return proc.done(kDone);
}

int expand_slash(SyncMark* start, SyncMark* slash_left, SyncMark* slash_right, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark left_end;
  Mark right;
  left_end = slash_left;
  right = slash_right;
  expand_numbers(start, left_end);
  replace(left_end, right, " slash ");
  expand_numbers(right, end);
  return proc.done(kDone);
}

int expand_time(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  reading_vars().time_reading = 1;
  Mark colon;
  Mark minutes;
  colon = behind_digits(start);
  minutes = behind(colon);
  if (digit_after(behind(start)) >= 0) {
    tens_word(start, colon);
  } else {
    digit_word(start, colon);
  }
  if (letters(minutes).right("00") == nullptr) {
    if (digit_after(minutes) == 0) {
      insert_before(colon, " o");
      Mark second;
      second = behind(minutes);
      digit_word(second, end);
    } else {
      tens_word(minutes, end);
    }
  }
  reading_vars().time_reading = 0;
  return proc.done(kDone);
}

int read_year(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark m2;
  m2 = back_chars(end, 2);
  if (letters(behind(start)).right("00") != nullptr) return proc.done(kFailed);
  tens_word(start, m2);
  if (SyncMark* e = letters(m2).right("00")) {
    replace(m2, e, " hundred");
    return proc.done(kDone);
  }
  if (digit_after(m2) == 0) {
    Mark d4;
    d4 = behind(m2);
    replace(m2, d4, " o");
    digit_word(d4, end);
    return proc.done(kDone);
  }
  tens_word(m2, end);
  return proc.done(kDone);
}

}  // namespace korvan
