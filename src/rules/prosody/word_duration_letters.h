// The estimate of one word from its characters, before the voice stretches it.
//
// Each vowel letter (or vowel pair, "oo", "ea") adds to a vowel sum and each consonant letter or
// cluster ("th", "sch", "ck") to a consonant sum; every consonant unit is then adjusted by what
// follows it, longer before a vowel and shorter elsewhere. A detailed word (one of the first
// five of a call) is also lengthened for a one-syllable spelling, an open final syllable and a
// phrase end. A word written in the phonetic alphabet is summed by phone instead.
#pragma once

#include <string>

namespace korvan {

// What follows a word: the first character behind the inline commands right after it ("`v2 "),
// and the first behind those and any blanks.
struct Following {
  char after_commands = '\0';
  char after_blanks = '\0';
};

// The milliseconds of the word's characters (its letters as one character each, '\'' for the
// apostrophe).
int letter_estimate(std::string text, Following after, bool detailed, bool one_syllable);
int phonetic_estimate(std::string text, Following after, bool detailed);

inline bool is_alpha_char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_digit_char(char c) { return c >= '0' && c <= '9'; }

}  // namespace korvan
