// The letter o, with its digraphs "oa", "oe", "oi", "oo", "ou" and "ow".
#include "rules/words/letters.h"

namespace korvan {
namespace {

constexpr LetterRule o_rules[] = {
    {.letters = "oe", .after = "$", .phones = "/o/"},        // toe
    {.letters = "o", .after = "$", .phones = "/o/"},         // go
    {.letters = "o", .after = "(n|zz)i$", .phones = "/o/"},  // calzoni
    {.letters = "o",
     .before = "^",
     .after = "(![x]{con}|)({vow}|)[lr]{~con}",
     .phones = "/o/"},                                                            // oral
    {.letters = "o", .before = "{con}", .after = "(ll|l|st)$", .phones = "/o/"},  // toll, most
    {.letters = "or", .before = "w", .after = "[^n]", .phones = "/R/"},           // word
    {.letters = "o", .before = "w", .after = "l", .phones = "/U/"},               // wolf
    {.letters = "o", .after = "!(ll|lv|lf)(h|r|l{con})", .phones = "/o/"},        // for, cold
    {.letters = "o", .after = "(th|ng|ss|ggie|g)$", .phones = "/c/"},             // dog, long
    {.letters = "o", .after = "ff", .phones = "/c/"},                             // off
    {.letters = "oa", .phones = "/o/"},                                           // boat
    {.letters = "o", .after = "sure", .phones = "/o/"},                           // closure
    {.letters = "oe", .before = "^", .phones = "/E/"},                            // oedipal
    {.letters = "oe", .phones = "/i/"},                                           // phoenix
    {.letters = "o[iy]", .after = "!(fy)", .phones = "/O/"},                      // boy, oil
    {.letters = "oo", .after = "k", .phones = "/U/"},                             // book
    {.letters = "oo", .phones = "/u/"},                                           // food
    // Once "ou" is found, it is taken whatever follows.
    {.letters = "ough", .after = "t", .phones = "/c/"},                           // bought
    {.letters = "ough", .phones = "/o/"},                                         // though
    {.letters = "ou", .after = "ld", .phones = "/o/"},                            // shoulder
    {.letters = "ou", .after = "r{con}(e|)$", .phones = "/o/"},                   // course
    {.letters = "our", .after = "{con}", .phones = "/R/"},                        // journey
    {.letters = "ou", .before = "{~con}{con}+", .after = "r$", .phones = "/u/"},  // amour
    {.letters = "ou", .after = "s$", .phones = "/x/"},                            // famous
    {.letters = "ou", .after = "p(e|)$", .phones = "/u/"},                        // soup
    {.letters = "ou", .after = "$", .phones = "/u/"},                             // you
    {.letters = "ou", .phones = "/W/"},                                           // out
    // Once "ow" is found, likewise.
    {.letters = "owel$", .phones = "/W l/"},                              // towel
    {.letters = "ow$", .phones = "/o/"},                                  // snow
    {.letters = "ow", .after = "(d|n|l|er|el|ard|ar)", .phones = "/W/"},  // down, owl
    {.letters = "ow", .phones = "/o/"},                                   // bowing
    {.letters = "o", .phones = "/a/"},                                    // hot
};

}  // namespace

int lts_o(Mark& l, Mark& r) { return letter_procedure(o_rules, l, r); }

}  // namespace korvan
