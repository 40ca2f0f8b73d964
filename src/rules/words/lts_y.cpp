// The letter y, a vowel in most roots (my /Y/, gym /I/, happy /i/) and a consonant before a
// vowel (yes /y/).
#include "rules/words/letters.h"

namespace korvan {
namespace {

// "ly" follows the root: happily keeps a weak vowel.
bool ly_follows_root(SyncMark*, SyncMark*) {
  return letters_from(vars().root_right).right("ly") != nullptr;
}

constexpr LetterRule y_rules[] = {
    {.letters = "y", .before = "^s", .after = "[lmn]", .phones = "/I/"},  // symbol, synonym
    {.letters = "y",
     .before = "^{con}+",
     .after = "($|(th|{con}l|{con}r|{con})[aeou])",
     .phones = "/Y/"},  // my, type
    {.letters = "y", .before = "^{con}{con}+", .after = "({vow}|'|$)", .phones = "/Y/"},  // dryad
    {.letters = "y", .before = "^{con}{con}+", .phones = "/I/"},                          // crystal
    {.letters = "y", .after = "[zst]e$", .phones = "/Y/"},                                // analyze
    {.letters = "y", .before = "{con}", .after = "$", .when = ly_follows_root, .phones = "/X/"},
    {.letters = "y", .before = "{con}", .after = "$", .phones = "/i/"},            // happy
    {.letters = "y", .before = "^ps", .phones = "/Y/"},                            // psyche
    {.letters = "yr", .before = "{con}", .after = "({con}|er)", .phones = "/R/"},  // myrtle
    {.letters = "y", .before = "^", .after = "{con}", .phones = "/I/"},            // Yvonne
    {.letters = "y", .before = "{con}", .after = "{con}", .phones = "/I/"},        // gym, myth
    {.letters = "y", .phones = "/y/"},                                             // yes
};

}  // namespace

int lts_y(Mark& l, Mark& r) { return letter_procedure(y_rules, l, r); }

}  // namespace korvan
