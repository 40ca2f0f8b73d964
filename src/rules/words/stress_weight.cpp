// Syllable weight and the prefix-like root beginnings that the stress rules ask about.
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

// "external": /x r/ closing a syllable before a consonant that the letters "al" follow.
bool ends_in_xr_before_al(SyncMark* end) {
  TokenAt last = phone_before(end);
  TokenAt before = phone_before(last ? last.left() : nullptr);
  TokenAt next = phone_after(end);
  if (!phone_is(last, 'r') || !phone_is(before, 'x')) return false;
  return is_consonant(next) && spells_right(next.right(), "al", vars().word_right) != nullptr;
}

// A consonant letter doubled across the boundary: "ac-count".
bool doubled_across(SyncMark* end) {
  TokenAt before = letter_before(end);
  TokenAt after = letter_after(end);
  return is_consonant_letter(before) && after && after.token != before.token &&
         after.value() == before.value();
}

// The syllable ends in a short or reduced vowel, or in one of the open vowels that weigh light.
bool ends_light(SyncMark* end) {
  TokenAt last = phone_before(end);
  if (phone_is(last, 'r')) {
    TokenAt v = phone_before(last.left());
    if (phone_in(v, "/I U E X x/")) return true;
  }
  return phone_in(last, "/I U E X x A H R i u a/");
}

}  // namespace

int syllable_weight(SyncMark* end) {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  if (end == nullptr) return proc.done(kFailed);
  if (ends_in_xr_before_al(end) || doubled_across(end)) return proc.done(kDone);
  if (in_word_set(WordSet::light_roots, Stream::inp, vars().root_left, vars().root_right)) {
    return proc.done(kFailed);
  }
  if (ends_light(end)) return proc.done(kFailed);
  TokenAt last = phone_before(end);
  if (is_vowel(last) && is_vowel(phone_after(end))) return proc.done(kFailed);
  if (is_vowel(last) && is_vowel(phone_before(last.left()))) return proc.done(kFailed);
  return proc.done(kDone);
}

namespace {

constexpr LetterString kPrefixStarts[] = {"ad", "asc", "com", "con", "col", "cor",  "em",   "en",
                                          "ex", "de",  "per", "re",  "pre", "pro",  "ob",   "il",
                                          "in", "im",  "dis", "div", "sub", "susp", "sust", "sur"};

// "a", "o" or "su" followed by a doubled consonant: account, opposite, suppose.
bool doubled_after(SyncMark* root, const LetterString& start) {
  SyncMark* m = spells_right(root, start, vars().word_right);
  if (m == nullptr) return false;
  TokenAt c = letter_after(m);
  TokenAt d = c ? letter_after(c.right()) : c;
  return is_consonant_letter(c) && d && d.value() == c.value();
}

}  // namespace

int has_prefix() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  SyncMark* root = vars().root_left;
  SyncMark* limit = vars().word_right;
  bool found = doubled_after(root, "a") || doubled_after(root, "o") || doubled_after(root, "su");
  for (const LetterString& s : kPrefixStarts)
    found = found || spells_right(root, s, limit) != nullptr;
  return proc.done(found);
}

}  // namespace korvan
