// The legal onsets: the consonant letters that may begin a syllable before a vowel letter or y.
// A prefix is cut only where what follows it could begin a syllable ("re|store", not "re|ntal").
#include <string_view>

#include "rules/text/inp_text.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kLongestCluster = 8;

bool in(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool two_letter_onset(char a, char b) {
  if (a == 's') return in(b, "chklmnqtwp");
  if (a == 'k' || a == 'g') return in(b, "lnrhw");
  if (a == 'f') return in(b, "lr");
  if (a == 'd' || a == 't') return in(b, "rhw");
  if (a == 'b' || a == 'p' || a == 'c') return in(b, "rhl");
  if (a == 'w') return in(b, "hr");
  return false;
}

// s-c-r, s-t-r, s-p-l, s-ch-r and the like.
bool s_onset(std::string_view c) {
  if (c.size() == 3 && in(c[1], "chkt") && c[2] == 'r') return true;
  if (c.size() == 3 && c[1] == 'p' && in(c[2], "rl")) return true;
  return c.substr(1, 2) == "ch" && (c.size() == 3 || (c.size() == 4 && in(c[3], "rl")));
}

bool legal_cluster(std::string_view c) {
  if (c.size() == 1) return true;
  if (c == "ps") return true;  // psalm
  if (c.size() == 2) return two_letter_onset(c[0], c[1]);
  return c[0] == 's' && s_onset(c);
}

bool is_consonant(const Token* t) {
  return t != nullptr && record_field(Stream::inp, token_data(t), Field::inp_letter_type) ==
                             static_cast<int>(LetterType::con);
}

bool opens_syllable(const Token* t) {
  return t != nullptr &&
         (is(t, InpChar::y) || record_field(Stream::inp, token_data(t), Field::inp_letter_type) ==
                                   static_cast<int>(LetterType::vow));
}

}  // namespace

int onset_ok(SyncMark* p) {
  Procedure proc;
  if (!proc) return kFailed;
  char cluster[kLongestCluster + 1] = {};
  int n = 0;
  Token* c = char_after(p);
  for (; is_consonant(c) && n <= kLongestCluster; c = char_after(c->right)) {
    if (n < kLongestCluster) cluster[n] = kInpNames[static_cast<int>(value_of(c))][0];
    ++n;
  }
  if (n == 0 || n > kLongestCluster || !opens_syllable(c)) return proc.done(kFailed);
  return proc.done(legal_cluster(std::string_view(cluster, n)));
}

}  // namespace korvan
