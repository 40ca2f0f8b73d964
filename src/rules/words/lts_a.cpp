// The letter a (a long a, as in make, is read before these rows, by long_vowel).
#include "rules/words/letters.h"

namespace korvan {
namespace {

// The last phone before the a is /w/: war, swan.
bool after_w(SyncMark* l, SyncMark*) { return phones(l).left("w") != nullptr; }

// swan, what: /w/ before, and after the a a consonant that is neither velar nor /m/; wax keeps
// /A/, since its x begins with /k/.
bool w_then_front_consonant(SyncMark* l, SyncMark* e) {
  return after_w(l, e) && phones(e).right("!{vel}!m{con}") != nullptr;
}

bool root_alter(SyncMark*, SyncMark*) { return root_begins("alter"); }

constexpr LetterRule a_rules[] = {
    {.letters = "a", .before = "{~vow}", .after = "$", .phones = "/a/"},        // spa
    {.letters = "aa", .phones = "/a/"},                                         // bazaar
    {.letters = "a", .after = "nge$", .phones = "/e/"},                         // change
    {.letters = "a", .after = "(ll|lse|lsa|lk|ld|lt|llen)$", .phones = "/c/"},  // walk, salt
    {.letters = "a", .before = "^{con}+", .after = "r", .when = after_w, .phones = "/o/"},  // war
    {.letters = "a", .after = "{~vow}a$", .phones = "/a/"},                                 // drama
    {.letters = "a", .after = "[dtvy]o$", .phones = "/a/"},                          // avocado
    {.letters = "a", .after = "(r+|lm)$", .phones = "/a/"},                          // car, calm
    {.letters = "a", .before = "(^|{~vow})", .after = "r!r{con}", .phones = "/a/"},  // card
    {.letters = "a", .before = "qu", .after = "l", .phones = "/c/"},                 // qualm
    {.letters = "a", .before = "qu", .after = "[df]", .phones = "/a/"},              // quad
    {.letters = "a", .when = root_alter, .phones = "/c/"},                           // alter
    {.letters = "a", .before = "^w", .after = "l", .phones = "/c/"},                 // walrus
    {.letters = "a[iy]", .phones = "/e/"},                                           // rain, day
    {.letters = "ae", .after = "r", .phones = "/e/"},                                // aerial
    {.letters = "a", .before = "^{con}+", .when = w_then_front_consonant, .phones = "/a/"},  // what
    {.letters = "a[uw]", .phones = "/c/"},                  // cause, saw
    {.letters = "ae", .phones = "/i/"},                     // alumnae
    {.letters = "ah", .after = "!{vow}", .phones = "/a/"},  // ah
    {.letters = "a", .phones = "/A/"},                      // cat
};

}  // namespace

int lts_a(Mark& l, Mark& r) { return letter_procedure(a_rules, l, r); }

}  // namespace korvan
