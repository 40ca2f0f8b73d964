// The consonant letters b, c, d, f and g.
#include "rules/words/letters.h"

namespace korvan {
namespace {

constexpr LetterRule b_rules[] = {
    {.letters = "bt", .after = "$", .phones = "/t/"},  // debt
    {.letters = "b", .phones = "/b/"},
};

constexpr LetterRule c_rules[] = {
    {.letters = "c", .after = "[eiy]", .phones = "/s/"},               // cent
    {.letters = "ck", .phones = "/k/"},                                // back
    {.letters = "ch", .root_in = WordSet::ch_as_k, .phones = "/k/"},   // chorus
    {.letters = "ch", .root_in = WordSet::ch_as_sh, .phones = "/S/"},  // chef
    {.letters = "ch", .after = "[lr]", .phones = "/k/"},               // chlorine, chrome
    {.letters = "ch", .before = "te", .phones = "/k/"},                // tech
    {.letters = "ch", .phones = "/C/"},                                // church
    {.letters = "c", .phones = "/k/"},
};

constexpr LetterRule d_rules[] = {
    {.letters = "d[gj]", .phones = "/J/"},  // edge, adjust
    {.letters = "dt", .after = "$", .phones = "/t/"},
    {.letters = "d", .phones = "/d/"},
};

constexpr LetterRule f_rules[] = {{.letters = "f", .phones = "/f/"}};

// "ged" at the root end keeps its g hard: the e is no softening vowel there.
constexpr LetterRule g_rules[] = {
    {.letters = "g", .after = "ie$", .phones = "/g/"},                               // doggie
    {.letters = "g", .before = "[^e]n", .after = "er$", .phones = "/g/"},            // finger
    {.letters = "g", .root_in = WordSet::g_stays_hard, .phones = "/g/"},             // get
    {.letters = "g", .taken_before = "g", .after = "!(ed$)[eiy]", .phones = "/J/"},  // suggest
    {.letters = "g", .after = "!(ed$)[eiy]", .phones = "/J/"},                       // gem
    {.letters = "gn", .before = "^", .phones = "/n/"},                               // gnome
    {.letters = "gn(|e)$", .phones = "/n/"},            // sign, cologne
    {.letters = "gm$", .phones = "/m/"},                // phlegm
    {.letters = "gh", .before = "^", .phones = "/g/"},  // ghost
    {.letters = "g", .phones = "/g/"},
};

}  // namespace

int lts_b(Mark& l, Mark& r) { return letter_procedure(b_rules, l, r); }
int lts_c(Mark& l, Mark& r) { return letter_procedure(c_rules, l, r); }
int lts_d(Mark& l, Mark& r) { return letter_procedure(d_rules, l, r); }
int lts_f(Mark& l, Mark& r) { return letter_procedure(f_rules, l, r); }
int lts_g(Mark& l, Mark& r) { return letter_procedure(g_rules, l, r); }

}  // namespace korvan
