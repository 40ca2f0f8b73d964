// Dollar amounts. The amount is recognised first, as far as it goes: an integer part (digits and
// commas), then "." and digits, then a blank and a scale word, then a word end; the optional parts
// are given up, last first, until a word end follows. An amount with a scale word reads its
// decimals as decimals ("$2.5 million"); so does one with one decimal or three and more; two
// decimals are cents ("$5.25" is five dollars and twenty five cents).
#include "rules/text/digit_text.h"
#include "rules/text/inp_text.h"
#include "rules/text/number_expressions.h"
#include "rules/text/number_words.h"
#include "rules/text/phrase_ends.h"
#include "rules/text/spelling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct Amount {
  SyncMark* integer_end = nullptr;  // null: the amount starts with "."
  SyncMark* dot = nullptr;          // before the "." of the decimals, or null
  SyncMark* decimals_end = nullptr;
  int decimals = 0;
  SyncMark* scale_left = nullptr;  // before the scale word, or null; the word stays as written

  SyncMark* end = nullptr;
};

// Behind the integer part's digits and commas; p itself when no digit starts it.
SyncMark* integer_part(SyncMark* p) {
  if (digit_after(p) < 0) return p;
  for (Token* c = char_after(p); is_digit(c) || is(c, InpChar::comma); c = char_after(p)) {
    p = c->right;
  }
  return p;
}

SyncMark* scale_word(SyncMark* p) {
  if (!is_blank(char_after(p))) return nullptr;
  SyncMark* q = behind(p);
  if (SyncMark* e = letters(q).right("trillion")) return e;
  if (SyncMark* e = letters(q).right("billion")) return e;
  if (SyncMark* e = letters(q).right("million")) return e;
  if (SyncMark* e = letters(q).right("thousand")) return e;
  return letters(q).right("hundred");
}

// The amount from p with the parts chosen; false when no word end follows it.
bool try_amount(Amount& a, SyncMark* p, bool with_decimals, bool with_scale) {
  a.dot = a.decimals_end = a.scale_left = nullptr;
  a.decimals = 0;
  if (with_decimals) {
    Token* c = char_after(p);
    if (!is(c, InpChar::period) || digit_after(c->right) < 0) {
      return false;
    }
    a.dot = p;
    a.decimals_end = behind_digits(c->right);
    for (SyncMark* d = c->right; d != a.decimals_end; d = behind(d)) ++a.decimals;
    p = a.decimals_end;
  }
  if (with_scale) {
    SyncMark* e = scale_word(p);
    if (e == nullptr) return false;
    a.scale_left = behind(p);
    p = e;
  }
  a.end = p;
  return scan_word_end(p) == kDone;
}

bool recognise(Amount& a, SyncMark* start) {
  a.integer_end = integer_part(start);
  const bool has_integer = a.integer_end != start;
  SyncMark* p = a.integer_end;
  if (has_integer) {
    if (try_amount(a, p, true, true) || try_amount(a, p, true, false)) return true;
    if (try_amount(a, p, false, true) || try_amount(a, p, false, false)) return true;
    a.integer_end = nullptr;
    return false;
  }
  a.integer_end = nullptr;
  return try_amount(a, p, true, true) || try_amount(a, p, true, false);
}

// Every comma of the integer part is followed by three digits.
bool commas_grouped(SyncMark* start, SyncMark* integer_end) {
  for (SyncMark* p = start; p != integer_end; p = behind(p)) {
    Token* c = char_after(p);
    if (!is(c, InpChar::comma)) continue;
    SyncMark* g = letters(c->right).right("{digit}{digit}{digit}");
    if (g == nullptr || is_digit(char_after(g))) return false;
  }
  return true;
}

void cents(SyncMark* decimals_left, SyncMark* end) {
  Mark e;
  e = end;
  if (letters(decimals_left).right("01") != nullptr) {
    insert_before(end, " one cent");
    return;
  }
  tens_word(decimals_left, e);
  insert_before(end, " cents");
}

void read_amount(SyncMark* start, const Amount& a, Mark& end) {
  Mark r;
  r = a.integer_end;
  if (a.integer_end != nullptr) expand_numbers(start, r);
  if (a.scale_left != nullptr) {
    Mark d;
    d = a.dot;
    if (a.dot != nullptr) expand_decimal_point(a.dot, d);
    vars().read_next_chunk = 1;
    insert_dollar_word(start, end);
    return;
  }
  if (a.dot == nullptr) {
    insert_dollar_word(start, r);
    return;
  }
  Mark d;
  d = a.dot;
  if (a.decimals != 2) {
    expand_decimal_point(a.dot, d);
    insert_dollar_word(start, d);
    return;
  }
  Mark digits;
  digits = behind(a.dot);
  if (a.integer_end == nullptr) {
    cents(digits, end);
    return;
  }
  insert_dollar_word(start, r);
  if (letters(digits).right("00") != nullptr) return;
  replace(gap_end(a.dot), digits, " and");
  cents(digits, end);
}

}  // namespace

int expand_dollars(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  vars().new_words = 1;
  Amount a;
  if (!recognise(a, start)) {
    Token* sign = char_before(start);
    if (sign != nullptr) spell_letters(sign->left, start);
    end = start;
    return proc.done(kDone);
  }
  end = a.end;
  if (is(char_before(end), InpChar::comma)) {
    end = char_before(end)->left;
    // "$5, or": the comma is punctuation behind the amount, not a separator inside it.
    if (a.integer_end == a.end) a.integer_end = end;
  }
  if (a.integer_end != nullptr && !commas_grouped(start, a.integer_end)) {
    Token* sign = char_before(start);
    spell_token(sign != nullptr ? sign->left : start, end);
    return proc.done(kDone);
  }
  read_amount(start, a, end);
  return proc.done(kDone);
}

int insert_dollar_word(SyncMark* start, SyncMark* end) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark e;
  e = end;
  if (spells(start, e, " one")) {
    insert_before(e, " dollar");
  } else {
    insert_before(e, " dollars");
  }
  return proc.done(kDone);
}

}  // namespace korvan
