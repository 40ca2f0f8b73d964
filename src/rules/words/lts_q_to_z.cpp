// The consonant letters q, r, t, v, w, x and z.
#include "rules/words/letters.h"

namespace korvan {
namespace {

// Each table lists narrow spellings ahead of the bare letter, so the last row takes whatever the
// earlier ones leave. All the letters but r pass their table straight to letter_procedure; r has
// its own procedure because one of its cases rewrites letters as well as phones. In "antique" the
// first q row takes "que" whole as /k/, while "queen" falls to "qu" and gives /k w/.
constexpr LetterRule q_rules[] = {
    {.letters = "que", .before = "[aeiours]", .after = "$", .phones = "/k/"},  // antique
    {.letters = "qu", .phones = "/k w/"},                                      // queen
    {.letters = "q", .phones = "/k/"},
};

// Only the root's edges count: inside a root, as in "perhaps", the r is read alone and the h is
// left to its own rows.
constexpr LetterRule rh_rules[] = {
    {.letters = "rh", .before = "^", .phones = "/r/"},  // rhyme
    {.letters = "rh", .after = "$", .phones = "/r/"},   // catarrh
};

// centre: a root of this set reads its final "re" as /R/, and is spelt "er" from here on.
constexpr LetterRule re_as_er = {
    .letters = "re", .after = "$", .root_in = WordSet::final_re_as_er, .phones = "/R/"};

constexpr LetterRule r_rules[] = {{.letters = "r", .phones = "/r/"}};

// The /D/ row must stay above the plain "th" row, which would otherwise take "bathe" and "other"
// as /T/.
constexpr LetterRule t_rules[] = {
    {.letters = "th", .before = "({~con}|r)", .after = "(er|e)$", .phones = "/D/"},  // bathe, other
    {.letters = "th", .phones = "/T/"},                                              // thin
    {.letters = "tch", .phones = "/C/"},                                             // match
    {.letters = "tz", .phones = "/t s/"},                                            // blitz
    {.letters = "t", .phones = "/t/"},
};

constexpr LetterRule v_rules[] = {{.letters = "v", .phones = "/v/"}};

constexpr LetterRule w_rules[] = {
    {.letters = "wr", .before = "^", .phones = "/r/"},  // wrist
    {.letters = "wh", .before = "^", .phones = "/w/"},  // what
    {.letters = "w", .phones = "/w/"},
};

// The x of "anxious" gives /k S/ here, so the palatal sound does not depend on a later step.
constexpr LetterRule x_rules[] = {
    {.letters = "x", .before = "^", .phones = "/z/"},           // xylophone
    {.letters = "x", .after = "(ious|ur)", .phones = "/k S/"},  // anxious, luxury
    {.letters = "x", .phones = "/k s/"},
};

constexpr LetterRule z_rules[] = {{.letters = "z", .phones = "/z/"}};

}  // namespace

int lts_q(Mark& l, Mark& r) { return letter_procedure(q_rules, l, r); }

// Tries "rh", then the listed final "re", then plain r; the first that applies ends the procedure.
int lts_r(Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  if (letter_rules(rh_rules, l, r) == kDone) return proc.done(kDone);
  // A root outside the set, such as "acre", fails here, so its r is read alone and its e later by
  // the e rows.
  if (Mark e = letter_rule_matches(re_as_er, l)) {
    // The match comes before this write, since the row looks for "re" and the letters read "er"
    // afterwards.
    write_letters(Stream::inp, span(l, e), "er");
    write(Stream::phone, span(l, e), re_as_er.phones);
    // Moving r past both letters keeps the old final e from being read again as a vowel.
    r = e.get();
    return proc.done(kDone);
  }
  return proc.done(letter_rules(r_rules, l, r));
}

int lts_t(Mark& l, Mark& r) { return letter_procedure(t_rules, l, r); }
int lts_v(Mark& l, Mark& r) { return letter_procedure(v_rules, l, r); }
int lts_w(Mark& l, Mark& r) { return letter_procedure(w_rules, l, r); }
int lts_x(Mark& l, Mark& r) { return letter_procedure(x_rules, l, r); }
int lts_z(Mark& l, Mark& r) { return letter_procedure(z_rules, l, r); }

}  // namespace korvan
