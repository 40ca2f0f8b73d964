// Number expressions: what a run of digits is (a number with a leading zero, a clock time, a
// year, a fraction, a number closed by a comma, or a plain number with thousands separators),
// decimal fractions, and dollar amounts with their scale word and cents. Each is read into words
// by the number readers; the characters passed over stay in inp, silent.
//
//   "12:30" -> " twelve" " thirty"        "1984" -> " nineteen" " eighty" " four"
//   "3/4"   -> " three" " slash " " four" "$5.25" -> " five" " dollars" " and" " twenty" ...
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// A digit follows start; end := behind what was read. kDone.
int expand_numbers(SyncMark* start, Mark& end);
// "." and digits after start become " point" and the digits' names, end := behind them; anything
// else is left alone. kDone.
int expand_decimal_point(SyncMark* start, Mark& end);
// Digits, "/", digits: the marks lie before the left digits, on either side of the "/", and
// behind the right digits; end moves behind an ordinal suffix that the right side takes. kDone.
int expand_slash(SyncMark* start, SyncMark* slash_left, SyncMark* slash_right, Mark& end);
// Hours, ":" and two minute digits between the marks; end moves behind an ordinal suffix that
// the minutes take. kDone.
int expand_time(SyncMark* start, Mark& end);
// Four digits read as a year; kFailed (nothing changed) for a year with "00" in its middle. end
// moves behind a plural suffix that the year takes ("1980s").
int read_year(SyncMark* start, Mark& end);
// The amount after a dollar sign; start is the mark right of the "$", and end := behind the
// amount and its currency words (start itself when only the sign could be named). kDone.
int expand_dollars(SyncMark* start, Mark& end);
// " dollar" after exactly " one", else " dollars", inserted immediately left of end. kDone.
int insert_dollar_word(SyncMark* start, SyncMark* end);

}  // namespace korvan
