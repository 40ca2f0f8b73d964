// Whether a stem is spelled like one syllable: consonants, one nucleus, consonants and an
// optional final e ("strength", "boat", "cheese", "apple"), unless it is a form like "died" or
// "crier", begins with "mc", or ends in a consonant and "le" or "re" after a vowel ("table").
#include <string_view>

#include "rules/words/morph_letters.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Consonants, "ie", then d or r: died, crier.
bool ie_form(const LetterSpan& s) {
  if (!(s.ends("ied") || s.ends("ier"))) return false;
  for (int i = 0; i + 3 < s.size(); ++i) {
    if (!s.con(i)) return false;
  }
  return true;
}

// A consonant and "le" or "re", after a letter that is no consonant: table, acre.
bool vowel_then_le(const LetterSpan& s) {
  return (s.ends("le") || s.ends("re")) && s.con_from_end(2) && s.size() >= 4 && !s.con_from_end(3);
}

int skip_consonants(const LetterSpan& s, int i) {
  while (s.con(i)) ++i;
  return i;
}

// The length of the nucleus alternative `alt` at i, or 0 when it does not match. The first
// three alternatives are one vowel letter, "y", and a vowel letter followed by "y".
int nucleus_at(const LetterSpan& s, int i, int alt) {
  constexpr std::string_view kPairs[] = {"ai", "ea", "oa", "oo", "ou", "ee", "ie"};
  if (alt == 0) return s.vow(i) ? 1 : 0;
  if (alt == 1) return s.at(i) == 'y' ? 1 : 0;
  if (alt == 2) return s.vow(i) && s.at(i + 1) == 'y' ? 2 : 0;
  return s.matches_at(i, kPairs[alt - 3]) ? 2 : 0;
}

bool one_nucleus(const LetterSpan& s) {
  constexpr int kAlternatives = 10;
  const int start = skip_consonants(s, 0);
  for (int alt = 0; alt < kAlternatives; ++alt) {
    const int length = nucleus_at(s, start, alt);
    if (length == 0) continue;
    const int k = skip_consonants(s, start + length);
    if (k == s.size() || (k == s.size() - 1 && s.at(k) == 'e')) return true;
  }
  return false;
}

}  // namespace

int stem_shape_ok(SyncMark* l, SyncMark* r) {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  const LetterSpan s(l, r);
  if (!s.ok() || ie_form(s) || s.begins("mc") || vowel_then_le(s)) return proc.done(kFailed);
  return proc.done(one_nucleus(s));
}

}  // namespace korvan
