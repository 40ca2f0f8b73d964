// The letter s: /z/ between vowels in the contexts that voice it, the root-initial "sch", and
// the silent t of "listen" and "castle".
#include "rules/words/letters.h"

namespace korvan {
namespace {

bool after_stress_prefix(SyncMark*, SyncMark*) { return root_has_prefix(); }

// rose: the root, or the word from its start through the root, is listed.
bool listed_as_z(SyncMark*, SyncMark*) {
  return root_in(WordSet::s_as_z) ||
         in_word_set(WordSet::s_as_z, Stream::inp, vars().word_left, vars().root_right);
}

// The phone before the s is a voiced consonant whose letters follow a vowel: the m of "clumsy".
bool after_voiced_consonant(SyncMark* l, SyncMark*) {
  TokenAt before = token_left(Stream::phone, l);
  if (!before.has(Field::phone_class, PhoneClass::con) ||
      !before.has(Field::phone_voicing, Voicing::voic)) {
    return false;
  }
  SyncMark* start = before.left();
  while (!is_defined(start, Stream::inp)) {
    TokenAt earlier = token_left(Stream::phone, start);
    if (!earlier) return false;
    start = earlier.left();
  }
  return letters(start).left("{~con}") != nullptr;
}

constexpr LetterRule s_rules[] = {
    {.letters = "s",
     .before = "o",
     .after = "(e|itional|ition|it)$",
     .when = after_stress_prefix,
     .phones = "/z/"},  // propose, deposit
    {.letters = "s", .before = "{~con}", .after = "{~con}", .when = listed_as_z, .phones = "/z/"},
    {.letters = "s",
     .before = "^{~vow}(ea|[eiou])",
     .after = "o",
     .phones = "/z/"},  // bosom, reason
    {.letters = "s",
     .before = "{~vow}(au|ai|oa|oi|ui|e|i)",
     .after = "e$",
     .phones = "/z/"},  // rise
    {.letters = "sch",
     .before = "^",
     .after = "!{con}",
     .root_in = WordSet::ch_as_k,
     .phones = "/s k/"},                                                  // scheme
    {.letters = "sch", .before = "^", .after = "iz", .phones = "/s k/"},  // schizoid
    {.letters = "sch", .before = "^", .phones = "/S/"},                   // schnapps
    {.letters = "st", .after = "en$", .phones = "/s/"},                   // listen
    {.letters = "s[tc]", .after = "le$", .phones = "/s/"},                // castle, muscle
    {.letters = "s", .after = "y$", .when = after_voiced_consonant, .phones = "/z/"},  // clumsy
    {.letters = "s", .before = "{~con}", .after = "l", .phones = "/z/"},               // measly
    {.letters = "sh", .phones = "/S/"},
    {.letters = "s", .phones = "/s/"},
};

}  // namespace

int lts_s(Mark& l, Mark& r) { return letter_procedure(s_rules, l, r); }

}  // namespace korvan
