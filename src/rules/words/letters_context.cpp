#include <array>

#include "rules/words/letters.h"

namespace korvan {

SyncMark* after_letter(SyncMark* m) {
  TokenAt t = token_right(Stream::inp, m);
  return t ? t.right() : nullptr;
}

int letter_right(SyncMark* m) { return token_right(Stream::inp, m).value(); }

PhoneContext phone_right_of(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::phone)) return {};
  return PhoneContext(m, nullptr);
}

bool root_begins(const LetterPattern& p) {
  return letters_from(vars().root_left).right(p) != nullptr;
}

bool root_in(WordSet set) {
  return in_word_set(set, Stream::inp, vars().root_left, vars().root_right);
}

int letter_procedure(std::span<const LetterRule> rules, Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  return proc.done(letter_rules(rules, l, r));
}

namespace {

// A consonant letter followed by the same letter, from m: the tt of "attend".
bool doubled_consonant_at(SyncMark* m) {
  SyncMark* second = letters(m).right("{con}");
  return second != nullptr && letters(second).right(".") != nullptr &&
         letter_right(second) == letter_right(m);
}

// Prefixes behind which a root's stress moves on: "con" of consume, "re" of resign.
constexpr std::array<LetterPattern, 24> kStressPrefixes = {
    "ad",  "asc", "com", "con", "col", "cor", "em",  "en",  "ex",  "de",   "per",  "re",
    "pre", "pro", "ob",  "il",  "in",  "im",  "dis", "div", "sub", "susp", "sust", "sur"};

// The consonant clusters that can open an English syllable, each in full.
constexpr std::array<LetterPattern, 11> kOnsets = {
    "{con}",      "s[chklmn]", "s[qtw]",        "[kg][lnrhw]", "f[lr]", "[dt][rhw]",
    "[bpc][rhl]", "s[chkt]r",  "s(p|ch)(r|l|)", "w[hr]",       "ps"};

}  // namespace

bool root_has_prefix() {
  SyncMark* start = vars().root_left;
  for (const LetterPattern& p : kStressPrefixes) {
    if (letters_from(start).right(p) != nullptr) return true;
  }
  for (const LetterPattern& p : {LetterPattern("a"), LetterPattern("o"), LetterPattern("su")}) {
    SyncMark* m = letters_from(start).right(p);
    if (m != nullptr && doubled_consonant_at(m)) return true;
  }
  return false;
}

bool onset_ok_at(SyncMark* p) {
  SyncMark* cluster_end = letters(p).right("{con}+");
  if (cluster_end == nullptr || letters(cluster_end).right("({vow}|y)") == nullptr) return false;
  for (const LetterPattern& onset : kOnsets) {
    if (letters(p).right(onset) == cluster_end) return true;
  }
  return false;
}

}  // namespace korvan
