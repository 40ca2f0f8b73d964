// The consonant letters h, j, k, l, m, n and p.
#include "rules/words/letters.h"

namespace korvan {
namespace {

// The h of "ch", "ph", "sh", "th", "wh" and of a root-initial "gh" goes with the letter before
// it and never reaches these rows.
constexpr LetterRule h_rules[] = {
    {.letters = "h", .taken_before = "g", .before = "![lrmn]", .after = "(t|$)"},  // night, though
    {.letters = "h", .after = "!w{con}"},                                          // ohm
    {.letters = "h", .after = "$"},                                                // oh
    {.letters = "h", .before = "x", .after = "(i|au)"},  // exhibit, exhaust
    {.letters = "h", .phones = "/h/"},
};

constexpr LetterRule j_rules[] = {
    {.letters = "jh", .phones = "/J/"},
    {.letters = "j", .phones = "/J/"},
};

constexpr LetterRule k_rules[] = {
    {.letters = "kn", .before = "^", .phones = "/n/"},  // knee
    {.letters = "k", .phones = "/k/"},
};

constexpr LetterRule l_rules[] = {
    {.letters = "l", .before = "a", .after = "(f|ve|m)$"},  // calf, halve, calm
    {.letters = "l", .before = "[ao]", .after = "k$"},      // walk, folk
    {.letters = "l", .phones = "/l/"},
};

constexpr LetterRule m_rules[] = {
    {.letters = "mn", .before = "^", .phones = "/n/"},                         // mnemonic
    {.letters = "m[nb]$", .phones = "/m/"},                                    // autumn, lamb
    {.letters = "m", .taken_before = "s", .after = "$", .phones = "/z x m/"},  // prism
    {.letters = "m", .phones = "/m/"},
};

constexpr LetterRule n_rules[] = {
    {.letters = "ng", .after = "(then|ton|)$", .phones = "/G/"},  // sing, lengthen
    {.letters = "n", .phones = "/n/"},
};

constexpr LetterRule p_rules[] = {
    {.letters = "ps", .before = "^", .phones = "/s/"},  // psalm
    {.letters = "pn", .before = "^", .phones = "/n/"},  // pneumonia
    {.letters = "ph", .phones = "/f/"},                 // phone
    {.letters = "p", .phones = "/p/"},
};

}  // namespace

int lts_h(Mark& l, Mark& r) { return letter_procedure(h_rules, l, r); }
int lts_j(Mark& l, Mark& r) { return letter_procedure(j_rules, l, r); }
int lts_k(Mark& l, Mark& r) { return letter_procedure(k_rules, l, r); }
int lts_l(Mark& l, Mark& r) { return letter_procedure(l_rules, l, r); }
int lts_m(Mark& l, Mark& r) { return letter_procedure(m_rules, l, r); }
int lts_n(Mark& l, Mark& r) { return letter_procedure(n_rules, l, r); }
int lts_p(Mark& l, Mark& r) { return letter_procedure(p_rules, l, r); }

}  // namespace korvan
