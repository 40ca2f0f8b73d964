// The letter i, and its silence after a palatal consonant (nation, special, patient).
#include "rules/words/letters.h"

namespace korvan {
namespace {

bool root_irr(SyncMark*, SyncMark*) { return root_begins("irr"); }

// fierce: after "ie" an l, r, m or n, then a phone /s/ that reaches the root end.
bool lrmn_then_s_phone(SyncMark*, SyncMark* e) {
  SyncMark* m = letters(e).right("[lrmn]");
  return m != nullptr && phones(m).right("s$") != nullptr;
}

constexpr LetterRule i_rules[] = {
    {.letters = "in'", .phones = "/x n/"},                                             // goin'
    {.letters = "i", .before = "^{con}+", .after = "$", .phones = "/Y/"},              // hi
    {.letters = "i", .before = "{con}", .after = "$", .phones = "/i/"},                // taxi
    {.letters = "ie", .before = "^{con}+", .after = "$", .phones = "/Y/"},             // die
    {.letters = "i", .before = "^{con}+", .after = "[nl]d$", .phones = "/Y/"},         // find, mild
    {.letters = "i", .before = "{con}", .after = "re$", .phones = "/Y/"},              // fire
    {.letters = "igh", .phones = "/Y/"},                                               // high
    {.letters = "i", .after = "gn$", .phones = "/Y/"},                                 // sign
    {.letters = "ie", .before = "^{~vow}*", .after = "[lrmn](d|)$", .phones = "/i/"},  // field
    {.letters = "ie", .before = "^{~vow}*", .when = lrmn_then_s_phone, .phones = "/i/"},  // fierce
    {.letters = "ie", .after = "(rre|re|me)$", .phones = "/i E/"},               // premiere
    {.letters = "ille", .after = "$", .phones = "/I l/"},                        // grille
    {.letters = "ie", .after = "(f|s.*|v)$", .phones = "/i/"},                   // chief, series
    {.letters = "i", .after = "[gq]ue$", .phones = "/i/"},                       // fatigue
    {.letters = "ie[uw]", .phones = "/y u/"},                                    // view
    {.letters = "i", .before = "[xcg]", .after = "[ao](us|n)$"},                 // religion
    {.letters = "ie", .before = "{~con}{con}+", .after = "$", .phones = "/i/"},  // movie
    {.letters = "i", .after = "{vow}", .phones = "/i/"},                         // radio
    {.letters = "i", .after = "t[oa]$", .phones = "/i/"},                        // burrito
    {.letters = "i", .when = root_irr, .phones = "/i/"},                         // irritate
    {.letters = "icci", .after = "$", .phones = "/i C i/"},
    {.letters = "iccio", .after = "$", .phones = "/i S o/"},   // capriccio
    {.letters = "ir", .after = "({con}|$)", .phones = "/R/"},  // bird, stir
    {.letters = "i", .after = "n[oi]$", .phones = "/i/"},      // casino
    {.letters = "i", .phones = "/I/"},                         // sit
};

// The i after a consonant that palatalize turned /S/, /C/ or /Z/ goes into it: nation.
bool absorbed_by_palatal(SyncMark* l, SyncMark* i_end) {
  return letters(l).left("[sct]") != nullptr &&
         letters(i_end).right("(a$|ent|enc|on|ous|al|an|ativ)") != nullptr &&
         letters_from(vars().root_right).left("tiality") == nullptr;
}

}  // namespace

int lts_i(Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  Mark i_end = after_letter(l);
  letter_rules(i_rules, l, r);
  if (palatalize(l) == kDone && absorbed_by_palatal(l, i_end)) erase(Stream::phone, span(l, r));
  return proc.done(kDone);
}

}  // namespace korvan
