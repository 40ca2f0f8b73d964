// Spell or read a run of capitals. Short words decide by shape: a word without vowels, with "YY",
// of three vowels or more, or with four consonants in a row is spelled; otherwise its first
// consonant cluster and then its last one are judged against the clusters that begin and end
// English words ("STR" begins words, "BD" does not; "CK" ends words, "BL" does not). Six letters
// or more are always read, so only the first six are looked at.
#include "rules/text/capitals.h"

#include <cstring>

#include "rules/text/inp_text.h"
#include "tessel/core/symbols.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kAlwaysRead = 6;

struct Capitals {
  char c[kAlwaysRead] = {};
  int n = 0;

  bool vowel(int i) const { return std::strchr("AEIOU", c[i]) != nullptr; }
  bool vowel_or_y(int i) const { return vowel(i) || c[i] == 'Y'; }
  bool consonant(int i) const { return !vowel(i); }
  bool consonant_not_y(int i) const { return !vowel_or_y(i); }
};

bool in(char x, const char* set) { return std::strchr(set, x) != nullptr; }
bool is_pair(char a, char b, const char* pair) { return a == pair[0] && b == pair[1]; }
bool pair_in(char a, char b, const char* const* pairs) {
  for (; *pairs != nullptr; ++pairs) {
    if (is_pair(a, b, *pairs)) return true;
  }
  return false;
}

bool no_vowel_or_y(const Capitals& w) {
  for (int i = 0; i < w.n; ++i) {
    if (w.vowel_or_y(i)) return false;
  }
  return true;
}

bool has_yy(const Capitals& w) {
  for (int i = 0; i + 1 < w.n; ++i) {
    if (w.c[i] == 'Y' && w.c[i + 1] == 'Y') return true;
  }
  return false;
}

bool only_vowels(const Capitals& w) {
  for (int i = 0; i < w.n; ++i) {
    if (!w.vowel(i)) return false;
  }
  return true;
}

// Four consonants (not Y) in a row from the first or second letter to the last or the one before.
bool four_consonants(const Capitals& w) {
  for (int i = 0; i <= 1; ++i) {
    if (i + 3 != w.n - 1 && i + 3 != w.n - 2) continue;
    if (i + 3 >= w.n) continue;
    bool run = true;
    for (int k = i; k < i + 4; ++k) run = run && w.consonant_not_y(k);
    if (run) return true;
  }
  return false;
}

// Initial two-letter clusters that no English word begins with: "BD", "LM", "ZB".
bool unlikely_initial_pair(char a, char b) {
  static constexpr const char* kAllowed[] = {"KN", "GN", nullptr};
  static constexpr const char* kAllowedAfterLiquid[] = {"WR", "WH", "RH", nullptr};
  if (in(a, "BCDGPTK") && in(b, "BCDGPTKMN") && !pair_in(a, b, kAllowed)) return true;
  if (in(a, "LRNMWY") && !pair_in(a, b, kAllowedAfterLiquid)) return true;
  if (in(a, "ZFVH") && in(b, "SZFVHBDGCPTKMNQ")) return true;
  if (a == 'S' && in(b, "BDGS")) return true;
  return in(a, "XQJ") || in(b, "XJ");
}

// Initial three-letter clusters that English words begin with.
bool likely_initial_triple(const char* t) {
  static constexpr const char* kTriples[] = {"CHL", "CHR", "PHL", "PHR", "SHL", "SHR", "SCL",
                                             "SCR", "SPH", "SPL", "SPR", "SCH", "STR", "THR"};
  for (const char* k : kTriples) {
    if (std::strncmp(t, k, 3) == 0) return true;
  }
  return false;
}

// Final pairs after the last vowel that no English word ends with: "BL", "MK", "ZN".
bool unlikely_final_pair(char a, char b) {
  static constexpr const char* kDoubles[] = {"LL", "RL", "RR", nullptr};
  static constexpr const char* kStops[] = {"CK", "CT", "BT", "BB", "DD", "KT",
                                           "PT", "TT", "GG", "KK", "PP", nullptr};
  static constexpr const char* kFricatives[] = {"HM", "HN", "HL", "HR", "FF", "ZZ", nullptr};
  if (in(a, "BCDPTKXJ") && in(b, "MNLRW")) return true;
  if (in(a, "MNLR") && in(b, "LRW") && !pair_in(a, b, kDoubles)) return true;
  if (a == 'M' && in(b, "CDGTKHFVZXJ")) return true;
  if (a == 'N' && in(b, "BPVF")) return true;
  if (in(a, "BCDGPTK") && in(b, "BCDGPKFVXJQT") && !pair_in(a, b, kStops)) return true;
  if (in(a, "ZJFVHX") && in(b, "BCDGPKLRMNHFVJ") && !pair_in(a, b, kFricatives)) return true;
  if (a == 'S' && in(b, "NLRWBDGXJ")) return true;
  return in(a, "LR") && in(b, "VXJQ");
}

// Final three consonants that English words end with: "NCH", "LTH", "GHT", "RST", "NDT".
bool likely_final_triple(const char* t) {
  if (in(t[0], "RLNST") && t[1] == 'C' && t[2] == 'H') return true;
  if (in(t[0], "RLN") && t[1] == 'T' && t[2] == 'H') return true;
  if (in(t[0], "CG") && t[1] == 'H' && t[2] == 'T') return true;
  if (in(t[0], "RLN") && t[1] == 'S' && t[2] == 'T') return true;
  return t[0] == 'N' && in(t[1], "CD") && t[2] == 'T';
}

// The length of the initial cluster: a consonant (Y allowed), consonants other than Y, then a
// vowel or Y. 0 when the word does not begin so.
int initial_cluster(const Capitals& w) {
  if (w.n < 3 || !w.consonant(0) || !w.consonant_not_y(1)) return 0;
  int k = 2;
  while (k < w.n && w.consonant_not_y(k)) ++k;
  return k < w.n ? k : 0;
}

// 0 spell, 1 read, -1 undecided.
int by_initial_cluster(const Capitals& w) {
  const int k = initial_cluster(w);
  if (k == 2) return unlikely_initial_pair(w.c[0], w.c[1]) ? 0 : -1;
  if (k == 3) return likely_initial_triple(w.c) ? 1 : 0;
  return -1;
}

bool by_final_cluster(const Capitals& w) {  // true: spell
  for (int i = w.n - 3; i >= 0; --i) {
    if (!w.vowel_or_y(i) || !w.consonant(i + 1) || !w.consonant(i + 2)) continue;
    if (i + 3 == w.n || (i + 4 == w.n && w.c[i + 3] == 'S')) {
      return unlikely_final_pair(w.c[i + 1], w.c[i + 2]);
    }
  }
  const int v = w.n - 4;
  if (v >= 0 && w.vowel_or_y(v) && w.consonant(v + 1) && w.consonant(v + 2) &&
      w.consonant_not_y(v + 3)) {
    return !likely_final_triple(w.c + v + 1);
  }
  return false;
}

bool spell(const Capitals& w) {
  if (w.n >= kAlwaysRead) return false;
  if (no_vowel_or_y(w) || has_yy(w)) return true;
  if (w.n >= 3 && only_vowels(w)) return true;
  if (four_consonants(w)) return true;
  const int initial = by_initial_cluster(w);
  if (initial >= 0) return initial == 0;
  return by_final_cluster(w);
}

}  // namespace

int caps_to_spell(SyncMark* s, SyncMark* e) {
  Procedure proc;
  if (!proc) return kFailed;
  if (in_word_set(WordSet::capitals_read_as_words, Stream::inp, s, e)) return proc.done(kFailed);
  Capitals w;
  for (TokenAt t : tokens(Stream::inp, s, e)) {
    if (w.n == kAlwaysRead) break;
    w.c[w.n++] = kInpNames[static_cast<int>(value_of(t.token))][0];
  }
  return proc.done(spell(w));
}

}  // namespace korvan
