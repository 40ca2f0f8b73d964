// Inline commands: a back quote and a short command word in the text ("`v2", "`#5", "`:s").
// They switch voices, spelling modes, the year reading, pauses, word and phrase accents, the
// outputs and the synthesis switches. The command text stays in `inp`, where it forms no word;
// a word that is no command is spelled out.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// start is the position before the back quote; end := behind the command word, or where the
// spelling of a word that is no command stopped. kDone.
int inline_command(SyncMark* start, Mark& end);

// b := a, and the character after a becomes escaped, so it is read as plain text. kDone.
int escape_next_char(SyncMark* a, Mark& b);

// n := 0..9 for the characters "0".."9"; kFailed for any other character.
int digit_value(const TokenOf<Stream::inp>& token, int& n);

// n := the decimal value of the digits between a and b. A value beyond 32767 stays 32767, so a
// long number cannot overflow the field it is put in. A character that is no digit is written
// to cmdout as "error: <text> is not a valid number" and gives kFailed.
int parse_number(SyncMark* a, SyncMark* b, int& n);

}  // namespace korvan
