// The letters of a span of the word, read once into a small array, so that the spelling tests of
// morphology ("the stem ends in a vowel and then ng", "the whole stem is one syllable") read as
// plain comparisons, and an edit can name the marks around any of them.
//
//   LetterSpan stem(vars().root_left, vars().root_right);
//   if (stem.ends("ie") && stem.size() >= 4) ...   // babies: the stem babi
//   if (stem.con_from_end(0)) ...                   // the last letter is a consonant
//
// A letter is its `inp` value, so a capital differs from the lower-case letter a literal names.
// Consonant and vowel are the token's `letter_type` (`con`, `vow`), which the rules may change
// (the u after q counts as a consonant). A span longer than the capacity is not read: ok() is
// false and every test on it fails.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

// One run of a whole-span shape: letters of a kind, at least `least` and at most `most` of them
// (-1: no limit). `letters` names the letters of Kind::one_of.
struct LetterRun {
  enum class Kind : std::uint8_t { con, not_con, vow, not_vow, one_of };
  Kind kind;
  int least = 0;
  int most = -1;
  std::string_view letters{};
};

class LetterSpan {
 public:
  static constexpr int kCapacity = 128;

  // The inp tokens from a to b (a at or left of b); an unbound end gives an empty span.
  LetterSpan(SyncMark* a, SyncMark* b);

  bool ok() const { return ok_; }
  int size() const { return ok_ ? size_ : 0; }
  bool empty() const { return size() == 0; }

  // The letter at i as its written character ('a', 'B', '\''), and from the end (0 is the last);
  // '\0' outside the span.
  char at(int i) const { return inside(i) ? text_[i] : '\0'; }
  char from_end(int k) const { return at(size() - 1 - k); }
  bool con(int i) const { return inside(i) && type_[i] == LetterType::con; }
  bool vow(int i) const { return inside(i) && type_[i] == LetterType::vow; }
  bool con_from_end(int k) const { return con(size() - 1 - k); }
  bool vow_from_end(int k) const { return vow(size() - 1 - k); }

  // The inp value at i.
  std::uint8_t value(int i) const;
  // The token at i, and the marks left of it and right of it.
  Token* token(int i) const { return inside(i) ? tokens_[i] : nullptr; }
  SyncMark* left_of(int i) const { return inside(i) ? tokens_[i]->left : nullptr; }
  SyncMark* right_of(int i) const { return inside(i) ? tokens_[i]->right : nullptr; }
  // The mark before the last k letters.
  SyncMark* before_last(int k) const { return left_of(size() - k); }

  bool is(std::string_view s) const { return size() == static_cast<int>(s.size()) && ends(s); }
  bool begins(std::string_view s) const { return matches_at(0, s); }
  bool ends(std::string_view s) const { return matches_at(size() - static_cast<int>(s.size()), s); }
  // s spelled from i on.
  bool matches_at(int i, std::string_view s) const;
  // s spelled so that its last letter is the k-th from the end.
  bool ends_before(int k, std::string_view s) const {
    return matches_at(size() - k - static_cast<int>(s.size()), s);
  }
  // How many consonants end the span before the last k letters.
  int con_run_before(int k) const;
  // Whether some letter is not a consonant.
  bool any_non_con() const;
  // Whether the runs, in order, spell the whole span: {{con}, {vow, 1}} is "str" + "ee".
  bool shaped(std::initializer_list<LetterRun> runs) const;

 private:
  bool inside(int i) const { return ok_ && i >= 0 && i < size_; }
  bool fits(const LetterRun& run, int i) const;

  int size_ = 0;
  bool ok_ = true;
  char text_[kCapacity] = {};
  LetterType type_[kCapacity] = {};
  Token* tokens_[kCapacity] = {};
};

}  // namespace korvan
