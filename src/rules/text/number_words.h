// Number words: digits in inp become English words written into the same stream. A word replaces
// the digits it reads ("23" becomes " twenty" " three"); a digit passed over stays and is silent,
// since words are formed from runs of letters only, and a suffix left behind a word joins it
// ("1,000s" reads " one" " thousand" with the s making it "thousands").
//
// Every reader takes the mark before its digits and the mark behind them; a reader that consumes
// an ordinal or plural suffix moves the end mark behind the suffix. All return kDone.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// One digit; "1st" to "3rd" and a digit with "th" read as ordinals (" first", " fifth").
int digit_word(SyncMark* start, Mark& end);
// Two digits (or a 0 and a digit): teens, decades, decade plurals and ordinals.
int tens_word(SyncMark* start, Mark& end);
// The second digit of 10 to 19; start is the mark between the two digits.
int teens_word(SyncMark* start, Mark& end);
// Every digit between the marks, one by one (" three" " one" " four"); an ordinal suffix on the
// last ends the reading behind it.
int read_digits(SyncMark* start, Mark& end);
// A group of one to three digits, with " hundred".
int read_hundreds(SyncMark* start, Mark& end);
// Four to six digits, seven to nine, ten to twelve; commas between the groups of three are
// optional and silent.
int read_thousands(SyncMark* start, Mark& end);
int read_millions(SyncMark* start, Mark& end);
int read_billions(SyncMark* start, Mark& end);

}  // namespace korvan
