/*
 * Estimates a word's milliseconds from its spelling, or from its phonetic letters when it is
 * written that way. The spelling is read left to right in units of one or more letters; each unit
 * adds its time to a vowel or a consonant sum and gives the index where the next begins. Consonant
 * units are then corrected for what follows them, which at the word's end means the characters
 * after the word. The two sums are added at the end and never reset, so an object serves for one
 * estimate.
 */
#include "rules/prosody/word_duration_letters.h"

#include <utility>

namespace korvan {
namespace {

// The loop stops at the terminator, so '\0' is in no set; at() relies on this when it looks past
// the end.
bool in(char c, const char* set) {
  for (; *set != '\0'; ++set) {
    if (*set == c) return true;
  }
  return false;
}
bool is_vowel(char c) { return c != '\0' && in(c, "aeiouAEIOU"); }
// "y" is neither vowel nor consonant here, so it also ends the backward walks over consonants.
bool is_con(char c) { return is_alpha_char(c) && !is_vowel(c) && c != 'y' && c != 'Y'; }
bool is_letter(char c) { return is_alpha_char(c) || c == '\''; }
bool is_punct(char c) { return c != '\0' && in(c, ",.?:;!"); }

class WordEstimate {
 public:
  WordEstimate(std::string text, Following after, bool detailed)
      : w_(std::move(text)), after_(after), detailed_(detailed) {}

  int letters(bool one_syllable);
  int phonetic();

 private:
  char at(std::size_t i) const { return i < w_.size() ? w_[i] : '\0'; }
  bool at_end(std::size_t i) const { return i >= w_.size(); }
  // Index after a run of the same character, so "rr" counts once. i must lie inside the word.
  std::size_t run_end(std::size_t i) const {
    while (at(i + 1) == w_[i]) ++i;
    return i + 1;
  }
  std::size_t vowel_unit(std::size_t i);
  std::size_t consonant_unit(std::size_t i);
  void adjust(std::size_t first, std::size_t x);
  bool silent_e_after(std::size_t first) const;
  bool ends_in_silent_e() const;

  std::string w_;
  Following after_;
  bool detailed_;
  int vs_ = 0;
  int cs_ = 0;
};

std::size_t WordEstimate::vowel_unit(std::size_t i) {
  const char c = w_[i];
  const char next = at(i + 1);
  if (c == 'e') {
    if (in(next, "erao") && next != '\0') return vs_ += 60, i + 2;
    // "e" costs nothing after a vowel and one consonant, at the end or before a final "d" or "s":
    // "make", "makes", "baked". After "i" it still counts, so "ride" pays 50.
    const bool silent = i >= 2 && is_con(w_[i - 1]) && is_vowel(w_[i - 2]) && w_[i - 2] != 'i' &&
                        (at_end(i + 1) || (at_end(i + 2) && in(next, "ds")));
    vs_ += silent ? 0 : 50;
    return i + 1;
  }
  if (c == 'a') {
    vs_ += 90;
    if (next != '\0' && in(next, "uwae")) return i + 2;
    const bool final_l = next == 'l' && (at_end(i + 2) || (at_end(i + 3) && in(at(i + 2), "fmk")) ||
                                         (at_end(i + 4) && at(i + 2) == 'v' && at(i + 3) == 'e'));
    // Stepping over the "l" leaves it without time: "calm" goes from "a" straight to "m".
    return final_l ? i + 2 : i + 1;  // "hall", "calf", "calm", "talk", "halve"
  }
  if (c == 'i') return vs_ += at_end(i + 1) ? 125 : 55, i + 1;
  if (c == 'o') {
    vs_ += 90;
    if (next != '\0' && in(next, "ouea")) return i + 2;
    return next == 'l' && at(i + 2) == 'k' && at_end(i + 3) ? i + 2 : i + 1;  // "folk"
  }
  // "u" and the capital vowels, which the lower-case tests above do not match.
  return vs_ += 60, i + 1;
}

std::size_t WordEstimate::consonant_unit(std::size_t i) {
  const char next = at(i + 1);
  const char third = at(i + 2);
  switch (w_[i]) {
    case 'r':
      return cs_ += 70, run_end(i);
    case 'n':
      // One sound in "sing"; in "tango" a vowel follows, so "n" and "g" are timed separately.
      if (next == 'g' && (at_end(i + 2) || is_con(third))) return cs_ += 90, i + 2;
      return cs_ += 80, next == 'n' ? i + 2 : i + 1;
    case 't':
      if (next == 'h') return cs_ += 130, i + 2;
      // "tt" is one unit except before "h": "Matthew" is read as "t" and then "th".
      return cs_ += 90, next == 't' && third != 'h' ? i + 2 : i + 1;
    case 's':
      if (next == 'h') return cs_ += 150, i + 2;
      cs_ += 130;
      if (next == 's') return i + 2;
      if (next == 'c' && third == 'h' && at_end(i + 3)) return i + 3;
      if (next == 'c' && third == 'h' && is_con(at(i + 3))) return i + 4;
      return i + 1;
    case 'l':
      return cs_ += 70, run_end(i);
    case 'c':
      if (next == 'h' && !in(third, "lr")) return cs_ += 150, i + 2;
      if (next == 'k' || next == 'h') return cs_ += 90, i + 2;
      return cs_ += next != '\0' && in(next, "eiy") ? 130 : 90, i + 1;
    case 'd':
      return cs_ += 80, next == 'd' ? i + 2 : i + 1;
    case 'm':
      // A final "b" or "n" after "m" is absorbed, as in "lamb" and "autumn".
      return cs_ += 80, next == 'm' || (in(next, "bn") && at_end(i + 2)) ? i + 2 : i + 1;
    case 'p':
      if (next == 'h') return cs_ += 130, i + 2;
      return cs_ += 90, next == 'p' && third != 'h' ? i + 2 : i + 1;
    case 'y': {
      bool only_consonants = i > 0;
      for (std::size_t k = 0; k < i; ++k) only_consonants = only_consonants && is_con(w_[k]);
      if (only_consonants) return vs_ += 160, i + 1;  // "my", "try"
      return cs_ += 70, i + 1;
    }
    case 'b':
      return cs_ += 80, next == 'b' ? i + 2 : i + 1;
    case 'g':
      if (next != '\0' && in(next, "eiy")) return cs_ += 150, i + 1;
      return cs_ += 80, next == 'g' ? i + 2 : i + 1;
    case 'f':
      return cs_ += 130, run_end(i);
    case 'v':
      return cs_ += 110, run_end(i);
    case 'h':
      return cs_ += 50, i + 1;
    case 'w':
      return cs_ += 70, next == 'h' || next == 'r' ? i + 2 : i + 1;
    case 'k':
      return cs_ += 90, next == 'k' ? i + 2 : i + 1;
    case 'x':
      return cs_ += 160, i + 1;
    case 'z':
      return cs_ += 110, run_end(i);
    case 'j':
      return cs_ += 150, i + 1;
    case 'q':
      return cs_ += 90, i + 1;
    // Capital consonants, digits and other characters add no time of their own but still go
    // through adjust.
    default:
      return i + 1;
  }
}

// The unit at first is followed by a final "e" and preceded by a vowel letter ("make", "ride").
bool WordEstimate::silent_e_after(std::size_t first) const {
  if (at(first + 1) != 'e' || !at_end(first + 2)) return false;
  std::size_t k = first;
  while (k > 0 && is_con(w_[k - 1])) --k;
  return k > 0 && is_vowel(w_[k - 1]);
}

bool WordEstimate::ends_in_silent_e() const {
  std::size_t k = w_.size();
  if (k < 3 || w_[k - 1] != 'e' || !is_con(w_[k - 2])) return false;
  // Walks back to the start of the consonant run. "the" reaches the start of the word without a
  // vowel, so its "e" is not silent.
  for (k -= 2; k > 0 && is_con(w_[k - 1]); --k) {
  }
  return k > 0 && is_vowel(w_[k - 1]);
}

// first is where the unit began and x the index after it. A following vowel, "y" or apostrophe
// lengthens the consonant, in detailed words only; another consonant, a silent "e" or a non-letter
// shortens it in every word. At the word's end the next word's first letter decides.
void WordEstimate::adjust(std::size_t first, std::size_t x) {
  const bool end = at_end(x);
  if (detailed_ && is_punct(end ? after_.after_commands : w_[x])) cs_ += 40;
  const char y = end ? after_.after_blanks : w_[x];
  if (is_letter(y) && !is_con(y) && !silent_e_after(first)) {
    if (detailed_) cs_ += 30;
  } else {
    cs_ -= 20;
  }
}

// "make" as a detailed single syllable: 30 for the syllable, "m" 80 + 30, "a" 90, "k" 90 - 20
// before the silent "e", which adds 0. That is 300, or 450 when a full stop follows.
int WordEstimate::letters(bool one_syllable) {
  if (detailed_) {
    if (one_syllable) vs_ += 30;
    const char last = w_.empty() ? '\0' : w_.back();
    if (is_letter(last) && !is_con(last) && !ends_in_silent_e()) vs_ += 70;
  }
  for (std::size_t i = 0; i < w_.size();) {
    if (w_[i] == '\'') {
      // Skipped before consonant_unit, since adjust would otherwise take 20 ms off for it.
      ++i;
    } else if (is_vowel(w_[i])) {
      i = vowel_unit(i);
    } else {
      const std::size_t x = consonant_unit(i);
      adjust(i, x);
      i = x;
    }
  }
  if (detailed_ && is_punct(after_.after_commands)) vs_ += 150;
  return vs_ + cs_;
}

// Case matters, as "i" and "I" are different phones. The sums are updated through the references;
// phonetic() ignores the returned total.
int phone_letter_ms(char c, int& vs, int& cs) {
  if (in(c, "EH")) return vs += 100;
  if (in(c, "iu")) return vs += 130;
  if (in(c, "xIUX")) return vs += 90;
  if (in(c, "YWO")) return vs += 180;
  if (in(c, "aAeocR")) return vs += 170;
  if (in(c, "tpk")) return cs += 90;
  if (in(c, "dbg")) return cs += 80;
  if (in(c, "sfST")) return cs += 130;
  if (in(c, "lrwy")) return cs += 70;
  if (in(c, "nmG")) return cs += 90;
  if (in(c, "zvDZ")) return cs += 110;
  if (c == 'h') return cs += 50;
  return cs += 150;
}

int WordEstimate::phonetic() {
  for (char c : w_) {
    // Stress digits and other marks are passed over, and neighbours have no effect: "kat" is 90 +
    // 170 + 90 = 350.
    if (is_alpha_char(c)) phone_letter_ms(c, vs_, cs_);
  }
  if (detailed_ && is_punct(after_.after_commands)) vs_ += 150;
  return vs_ + cs_;
}

}  // namespace

int letter_estimate(std::string text, Following after, bool detailed, bool one_syllable) {
  return WordEstimate(std::move(text), after, detailed).letters(one_syllable);
}

int phonetic_estimate(std::string text, Following after, bool detailed) {
  return WordEstimate(std::move(text), after, detailed).phonetic();
}

}  // namespace korvan
