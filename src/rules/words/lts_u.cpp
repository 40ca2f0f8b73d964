// The letter u: /H/ in closed syllables (cup), /u/ or /yu/ elsewhere (rule, music), /w/ after
// g or s before a vowel (language, suave).
#include "rules/words/letters.h"

namespace korvan {
namespace {

// cup, must: one consonant phone to the root end, or two consonant letters; truth is not one.
bool closed_syllable(SyncMark*, SyncMark* e) {
  if (letters(e).right("{vow}") != nullptr || phones(e).right("T") != nullptr) return false;
  return phones(e).right("{con}$") != nullptr || letters(e).right("{con}{con}") != nullptr;
}

constexpr LetterRule u_rules[] = {
    {.letters = "u", .before = "q", .phones = "/w/"},
    {.letters = "ucci$", .phones = "/u C i/"},                 // cappuccino
    {.letters = "ur", .after = "({con}|$)", .phones = "/R/"},  // turn, fur
    {.letters = "uhr", .after = "({con}|$)", .phones = "/R/"},
    {.letters = "u", .after = "(ll|h$)", .phones = "/H/"},                               // dull
    {.letters = "uy", .phones = "/Y/"},                                                  // buy
    {.letters = "u", .before = "(^|{~vow})", .when = closed_syllable, .phones = "/H/"},  // cup
    {.letters = "u", .before = "s", .after = "a{con}", .phones = "/w/"},                 // persuade
};

constexpr LetterRule u_after_g[] = {
    {.letters = "ui", .after = "![nd]{con}", .phones = "/u/"},  // fruit
    {.letters = "ue$", .phones = "/u/"},                        // true
    {.letters = "u", .after = "e", .phones = "/u/"},            // cruel
    {.letters = "u", .phones = "/u/"},                          // rule
};

// language: the u between g and a vowel is /w/; a listed root reads "gu" as /g/ (guest).
// 1 when the row was taken, 2 when it took the /w/ branch, 0 when it does not apply.
int gu_row(SyncMark* l, Mark& r) {
  SyncMark* u_end = after_letter(l);
  SyncMark* g = letters(l).left("g");
  if (g == nullptr || letters(u_end).right("{vow}") == nullptr) return 0;
  r = u_end;
  if (letters(g).left("^") != nullptr && root_in(WordSet::gu_as_g)) {
    write(Stream::phone, span(g, u_end), "/g/");
    return 1;
  }
  write(Stream::phone, span(l, u_end), "/w/");
  return 2;
}

// human, music: /u/ after these letters, before one syllable's consonants, becomes /yu/.
void yu_after_labial(SyncMark* l) {
  if (letters(l).left("([bcfhmp]|nn)") == nullptr) return;
  if (letters(after_letter(l)).right("{con}*{~con}") == nullptr) return;
  PhoneContext u = phone_right_of(l);
  if (u == 'u') write(Stream::phone, u.span(), "/y u/");
}

}  // namespace

int lts_u(Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  if (letter_rules(u_rules, l, r) != kDone) {
    int gu = gu_row(l, r);
    if (gu == 2) return proc.done(kDone);
    if (gu == 0) letter_rules(u_after_g, l, r);
  }
  yu_after_labial(l);
  palatalize(l);
  return proc.done(kDone);
}

}  // namespace korvan
