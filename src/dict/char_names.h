// The spoken names of single characters: "*" is " asterisk", "7" " seven", "b" " bee", or with
// the spelling alphabet on, " bravo". The name replaces the character in inp and is read again
// by the normaliser as if it had been typed, so an inline command inside a name takes effect.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// left..right encloses one character of inp. kDone when the character was replaced by its name
// (new_words := 1 once the character is a key, even when its entry then declines); kFailed,
// with the tessel unchanged, when it is no key, when letters_digits_mode is on and it is
// neither a letter nor a digit, or when an a or I stands as the article or the pronoun.
int lookup_char_name(SyncMark* left, SyncMark* right);

}  // namespace korvan
