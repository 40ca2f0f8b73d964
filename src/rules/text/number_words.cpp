// The number readers. Each reads its digits from the left and writes each word over the digit it
// stands for, so the digits it passes over stay in place, silent: "20" is the 2, silent, and
// " twenty" over the 0. Larger groups split off their last three (six, nine) digits, read the
// high group, write the scale word just left of the split, and read the low digits; a low part of
// zeros is dropped, and a suffix behind it then joins the scale word ("5,000th").
#include "rules/text/number_words.h"

#include "rules/text/digit_text.h"
#include "rules/text/inp_text.h"
#include "rules/text/reading_vars.h"
#include "tessel/core/access.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr LetterString kDigits[] = {" zero", " one", " two",   " three", " four",
                                    " five", " six", " seven", " eight", " nine"};
constexpr LetterString kOrdinals[] = {"",       " first", " second",  " third",   " fourth",
                                      " fifth", " sixth", " seventh", " eightth", " nineth"};
constexpr LetterString kTeens[] = {" ten",     " eleven",  " twelve",    " thirteen", " fourteen",
                                   " fifteen", " sixteen", " seventeen", " eighteen", " nineteen"};
constexpr LetterString kTeenths[] = {" tenth",      " eleventh",  " twelfth",   " thirteenth",
                                     " fourteenth", " fifteenth", " sixteenth", " seventeenth",
                                     " eighteenth", " nineteenth"};
constexpr LetterString kDecades[] = {"",       "",       " twenty",  " thirty", " forty",
                                     " fifty", " sixty", " seventy", " eighty", " ninety"};
constexpr LetterString kDecadePlurals[] = {"",          "",         " twenties", " thirties",
                                           " forties",  " fifties", " sixties",  " seventies",
                                           " eighties", " nineties"};
constexpr LetterString kDecadeOrdinals[] = {"",           "",          " twentieth", " thirtieth",
                                            " fortieth",  " fiftieth", " sixtieth",  " seventieth",
                                            " eightieth", " ninetieth"};

// The ordinal suffix of digit d right of p ("1st", "2nd", "3rd", "4th"): the mark behind it.
SyncMark* ordinal_suffix(int d, SyncMark* p) {
  if (d == 1) return letters(p).right("st");
  if (d == 2) return letters(p).right("nd");
  if (d == 3) return letters(p).right("rd");
  return letters(p).right("th");
}

// An "s" or "'s" right of p with neither a digit nor a letter after it: the mark behind it.
SyncMark* plural_suffix(SyncMark* p) {
  SyncMark* e = letters(p).right("('|)s");
  if (e == nullptr || is_digit(char_after(e)) || is_letter(char_after(e))) return nullptr;
  return e;
}

// "th", "s" or "'s" right of p: the mark behind it.
SyncMark* scale_suffix(SyncMark* p) { return letters(p).right("(th|'s|s)"); }

// How many digits lie between p and end, and whether all of them are 0.
struct DigitRun {
  int count = 0;
  bool all_zero = true;
};

DigitRun digits_between(SyncMark* p, SyncMark* end) {
  DigitRun run;
  for (TokenAt t : tokens(Stream::inp, p, end)) {
    const int d = digit_of(t.token);
    if (d < 0) continue;
    ++run.count;
    run.all_zero = run.all_zero && d == 0;
  }
  return run;
}

// The mark before the last n groups of three digits that end at e, commas between the groups
// passed over; null when the digits are not there.
SyncMark* back_groups(SyncMark* e, int n) {
  SyncMark* p = e;
  for (int g = 0; g < n && p != nullptr; ++g) {
    if (g > 0 && is(char_before(p), InpChar::comma)) p = char_before(p)->left;
    for (int i = 0; i < 3 && p != nullptr; ++i) {
      Token* c = char_before(p);
      p = is_digit(c) ? c->left : nullptr;
    }
  }
  return p;
}

// p, or the mark before the comma that stands just left of it.
SyncMark* before_comma(SyncMark* p) {
  Token* c = char_before(p);
  return is(c, InpChar::comma) ? c->left : p;
}

int read_low_part(int groups, SyncMark* low, SyncMark* split, Mark& end);

// A 1, `groups` groups of "000" and an "s", an apostrophe allowed before each ("1'000's"): the
// mark behind the s.
SyncMark* one_and_zeros_plural(SyncMark* start, int groups) {
  SyncMark* p = letters(start).right("1");
  for (int g = 0; g < groups && p != nullptr; ++g) p = letters(p).right("('|)000");
  return p != nullptr ? letters(p).right("('|)s") : nullptr;
}

// The reader of `groups` low groups of three: 1 thousand, 2 million, 3 billion. A 1 and zeros
// with an "s" is the plural alone ("1000s" is "thousands").
int read_scaled(int groups, SyncMark* start, Mark& end, const LetterString& plural,
                const LetterString& scale) {
  if (SyncMark* e = one_and_zeros_plural(start, groups)) {
    replace(start, e, plural);
    end = e;
    return kDone;
  }
  SyncMark* low = back_groups(end, groups);
  if (low == nullptr) return read_hundreds(start, end);
  Mark split;
  split = before_comma(low);
  read_hundreds(start, split);
  insert_before(split, scale);
  return read_low_part(groups, low, split, end);
}

// The low digits from `low` to end, with `split` the mark before their comma.
int read_low_part(int groups, SyncMark* low, SyncMark* split, Mark& end) {
  SyncMark* last3 = back_groups(end, 1);
  SyncMark* last6 = back_groups(end, 2);
  if (digits_between(low, end).all_zero) {
    if (SyncMark* e = scale_suffix(end)) {
      delete_tokens(Stream::inp, split, end);
      end = e;
    }
    return kDone;
  }
  if (groups == 1) {
    if (digit_after(low) == 0) return tens_word(behind(low), end);
    return read_hundreds(low, end);
  }
  if (digits_between(low, last3).all_zero) return read_hundreds(last3, end);
  if (groups == 2 || digits_between(low, last6).all_zero) return read_thousands(last6, end);
  return read_millions(low, end);
}

}  // namespace

int digit_word(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Token* c = char_after(start);
  const int d = digit_of(c);
  if (d < 0) return proc.done(kDone);
  if (SyncMark* e = ordinal_suffix(d, c->right)) {
    if (d != 0) replace(start, e, kOrdinals[d]);
    end = e;
    return proc.done(kDone);
  }
  replace(start, c->right, kDigits[d]);
  return proc.done(kDone);
}

int tens_word(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Token* first = char_after(start);
  const int d1 = digit_of(first);
  if (d1 < 0) return proc.done(kDone);
  Mark m;
  m = first->right;
  Token* second = char_after(m);
  const int d2 = digit_of(second);
  if (d2 < 0 || d1 == 0) return proc.done(digit_word(d2 < 0 ? start : m.get(), end));
  if (d1 == 1) return proc.done(teens_word(m, end));
  if (d2 == 0) {
    if (SyncMark* e = plural_suffix(second->right)) {
      replace(start, e, kDecadePlurals[d1]);
      end = e;
      return proc.done(kDone);
    }
    if (SyncMark* e = letters(second->right).right("th")) {
      replace(start, e, kDecadeOrdinals[d1]);
      end = e;
      return proc.done(kDone);
    }
    replace(m, second->right, kDecades[d1]);
    return proc.done(kDone);
  }
  replace(start, m, kDecades[d1]);
  return proc.done(digit_word(m, end));
}

int teens_word(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Token* c = char_after(start);
  const int d = digit_of(c);
  if (d < 0) return proc.done(kDone);
  if (SyncMark* e = letters(c->right).right("th")) {
    replace(start, e, kTeenths[d]);
    end = e;
    return proc.done(kDone);
  }
  Mark r;
  r = c->right;
  replace(start, r, kTeens[d]);
  if (d >= 5 && reading_vars().time_reading == 1) insert_before(r, "e");
  return proc.done(kDone);
}

int read_digits(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark p;
  p = gap_end(start);
  end = gap_end(end);
  while (p.get() != end.get()) {
    Token* c = first_token_right(Stream::inp, p, end);
    if (c == nullptr) break;
    SyncMark* behind_digit = c->right;
    Mark q;
    q = behind_digit;
    digit_word(c->left, q);
    if (q.get() != behind_digit) {  // "5th": the suffix went with the digit, and so did end
      end = q;
      break;
    }
    p = q;
  }
  return proc.done(kDone);
}

int read_hundreds(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  if (SyncMark* e = letters(start).right("100('|)s")) {
    replace(gap_end(start), e, "hundreds");
    end = e;
    return proc.done(kDone);
  }
  const int n = digits_between(start, end).count;
  if (n == 2) return proc.done(tens_word(start, end));
  if (letters(start).right("000") != nullptr && n == 3) return proc.done(kDone);
  if (n == 1) return proc.done(digit_word(start, end));
  Mark a;
  a = behind(start);
  if (digit_after(start) == 0) return proc.done(tens_word(a, end));
  digit_word(start, a);
  Mark b;
  b = behind(a);
  if (SyncMark* e = letters(a).right("00")) {
    replace(a, e, " hundred");
    if (SyncMark* th = letters(e).right("th")) end = th;
    return proc.done(kDone);
  }
  if (digit_after(a) == 0) {
    digit_word(b, end);
  } else {
    tens_word(a, end);
  }
  insert_before(a, " hundred");
  return proc.done(kDone);
}

int read_thousands(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(read_scaled(1, start, end, "thousands", " thousand"));
}

int read_millions(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(read_scaled(2, start, end, "millions", " million"));
}

int read_billions(SyncMark* start, Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(read_scaled(3, start, end, "billions", " billion"));
}

}  // namespace korvan
