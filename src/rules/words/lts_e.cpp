// The letter e (a long e, as in these, is read before these rows, by long_vowel).
#include "rules/words/letters.h"

namespace korvan {
namespace {

bool root_ever(SyncMark*, SyncMark*) { return root_begins("ever"); }

// few, hew: /yu/ after these phones.
bool after_yu_phone(SyncMark* l, SyncMark*) { return phones(l).left("[fhkmp]") != nullptr; }

// At most one group of vowels among the consonants back to the root start: sea, idea.
constexpr LetterPattern kOneGroupBefore = "^{con}*({~con}+{con}+|)";

constexpr LetterRule e_rules[] = {
    {.letters = "ee", .phones = "/i/"},                                                     // see
    {.letters = "e", .after = "(da|ity|ite|ify|ise|ize|iation|iative)$", .phones = "/i/"},  // deity
    {.letters = "e", .before = "^[^aeiouy]*", .after = "$", .phones = "/i/"},               // he
    {.letters = "e",
     .taken_before = "y",
     .before = "^{con}+",
     .after = "$",
     .phones = "/Y/"},  // bye
    {.letters = "e",
     .taken_before = "l",
     .before = "{con}![hrwl]",
     .after = "$",
     .phones = "/x l/"},  // table
    {.letters = "e",
     .taken_before = "r",
     .before = "{con}![hrwl]",
     .after = "$",
     .phones = "/x r/"},                                         // acre
    {.letters = "e", .before = "{con}!({vow}h)", .after = "$"},  // make
    {.letters = "e", .when = root_ever, .phones = "/E/"},        // every
    {.letters = "e", .before = "^", .after = "![xdptlr]![mn]{con}{~con}", .phones = "/i/"},  // evil
    {.letters = "e", .before = "[gc]", .after = "o(us|n)"},                         // pigeon
    {.letters = "e", .after = "o", .phones = "/i/"},                                // video
    {.letters = "er", .before = "{con}", .after = "(!r{con}|$)", .phones = "/R/"},  // person
    {.letters = "e", .taken_before = "qu", .before = "{~con}{con}*", .after = "$", .phones = "/k/"},
    {.letters = "e",
     .taken_before = "gu",
     .before = "{~con}{con}*",
     .after = "$",
     .phones = "/g/"},                                                              // league
    {.letters = "e", .before = "u", .after = "$"},                                  // blue
    {.letters = "eau", .phones = "/o/"},                                            // bureau
    {.letters = "ea", .after = "(!r{con})+(e|)$", .phones = "/i/"},                 // beat, leave
    {.letters = "e", .before = "{vow}{con}+", .after = "(a|um)", .phones = "/i/"},  // area, museum
    {.letters = "ear",
     .before = kOneGroupBefore,
     .after = "(l|n|th|ch)",
     .phones = "/R/"},                                                           // earth
    {.letters = "ea", .before = kOneGroupBefore, .phones = "/i/"},               // sea
    {.letters = "ei", .after = "(g{con}|n|m|l|r)", .phones = "/e/"},             // reign, vein
    {.letters = "ei", .after = "s", .phones = "/Y/"},                            // seismic
    {.letters = "ei", .phones = "/i/"},                                          // ceiling
    {.letters = "ey", .before = "{~con}{con}+", .after = "$", .phones = "/i/"},  // money
    {.letters = "ey", .phones = "/e/"},                                          // they
    {.letters = "e[uw]", .before = "^", .phones = "/y u/"},                      // ewe
    {.letters = "e[uw]", .when = after_yu_phone, .phones = "/y u/"},             // few
    {.letters = "e[uw]", .phones = "/u/"},                                       // crew
    {.letters = "e", .phones = "/E/"},                                           // bed
};

}  // namespace

int lts_e(Mark& l, Mark& r) { return letter_procedure(e_rules, l, r); }

}  // namespace korvan
