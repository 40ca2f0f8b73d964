// The letter rules of the simple spelling that the Spanish names share: c and g soften before
// front vowels, "ps", "pn" and x read differently at the start of the root, and e, o and u take
// their values from the letters after them.
#pragma once

#include "tessel/notation/rules.h"

namespace korvan {

inline constexpr LetterRule simple_c[] = {
    {.letters = "c", .after = "[eiy]", .phones = "/s/"},
    {.letters = "ch", .after = "[lr]", .phones = "/k/"},               // chris, chloe
    {.letters = "ch", .before = "te", .after = "n", .phones = "/k/"},  // technik
    {.letters = "ch(h|)", .phones = "/C/"},
    {.letters = "c", .phones = "/k/"},
};
inline constexpr LetterRule simple_g[] = {
    {.letters = "g", .after = "[ei]", .phones = "/h/"},
    {.letters = "g", .phones = "/g/"},
};
inline constexpr LetterRule simple_n[] = {
    {.letters = "ng", .after = "(then|ton|)$", .phones = "/G/"},  // long, washington
    {.letters = "n", .phones = "/n/"},
};
inline constexpr LetterRule simple_p[] = {
    {.letters = "ps", .before = "^", .phones = "/s/"},  // psalm
    {.letters = "pn", .before = "^", .phones = "/n/"},
    {.letters = "ph", .phones = "/f/"},
    {.letters = "p", .phones = "/p/"},
};
inline constexpr LetterRule simple_x[] = {
    {.letters = "x", .before = "^", .phones = "/z/"},  // xavier
    {.letters = "x", .phones = "/k s/"},
};
inline constexpr LetterRule simple_y[] = {
    {.letters = "y", .before = "^s", .after = "[lmn]", .phones = "/I/"},  // sylvia
    {.letters = "y", .phones = "/y/"},
};

inline constexpr LetterRule simple_e[] = {
    {.letters = "e", .after = "$", .phones = "/e/"},
    {.letters = "e", .after = "{~con}", .phones = "/e/"},
    {.letters = "e", .after = "![r]{con}{vow}", .phones = "/e/"},
    {.letters = "e", .phones = "/E/"},  // before r, two consonants or a final consonant
};
inline constexpr LetterRule simple_o[] = {
    {.letters = "o", .after = "r", .phones = "/c/"},
    {.letters = "o", .after = "{~vow}{~vow}", .phones = "/a/"},
    {.letters = "o", .phones = "/o/"},
};
inline constexpr LetterRule simple_u[] = {
    {.letters = "u", .before = "[cg]", .after = "{vow}", .phones = "/w/"},
    {.letters = "ue", .phones = "/w E/"},
    {.letters = "u", .phones = "/u/"},
};

}  // namespace korvan
