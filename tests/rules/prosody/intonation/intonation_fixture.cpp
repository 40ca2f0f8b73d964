/*
 * Builds a synthetic sentence from word shapes and plays the intonation rules over it. The
 * constructor numbers sync marks from left to right, writes the tokens of each stream against them
 * and has the joined text parsed. run_groups then moves the group and phrase marks in the shared
 * rule variables along the words, running phrase_intonation once per group. targets and heights
 * turn the resulting F0 stream into strings a test can compare.
 */
#include "intonation_fixture.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "rules/prosody/prosody.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// The tests' expected times rest on these four. "1sAt" gives s 0-60, A 70-170 and t 180-240, so
// the acoustic nucleus of A runs from 70 to 180.
constexpr int kVowelMs = 100;
constexpr int kConsonantMs = 60;
constexpr int kTransitionMs = 10;
constexpr int kPauseMs = 200;

// Case matters: c and x are vowels, as in "1dcg" and "0Dx", while D and T are consonants.
bool is_vowel(char p) { return std::strchr("iIeEAXHxRauUocYWO", p) != nullptr; }

// One stream's items, each mark written once.
struct Items {
  std::string text;
  int last = 0;
  void mark(int m) {
    // Tokens that abut share one mark; a second mark is written only where a gap separates them.
    if (m == last) return;
    text += " @" + std::to_string(m);
    last = m;
  }
  void token(int from, const std::string& t, int to) {
    mark(from);
    text += " " + t;
    mark(to);
  }
};

std::string with_fields(const std::string& name, const std::string& fields) {
  return fields.empty() ? name : name + "(" + fields + ")";
}

}  // namespace

Sentence::Sentence(std::initializer_list<WordShape> list, const std::string& phrase_fields,
                   const std::string& voice_fields) {
  const std::vector<WordShape> words(list);
  Items phone, ms, syllable, nucleus, anuc, word, phrase, sentence, klatt, f0;
  int id = 0;
  // Numbers start at 1, which leaves 0 free to mean "none" in Items::last and vowel_left.
  auto make = [&id] { return ++id; };
  int left = make();
  const int first = left;
  int phrase_start = left;
  for (std::size_t w = 0; w < words.size(); ++w) {
    std::string fields = words[w].fields;
    const std::size_t bar = fields.find('|');
    const bool closes = w + 1 == words.size() || bar != std::string::npos;
    std::string own_phrase = phrase_fields;
    if (bar != std::string::npos) {
      // A bar closes the phrase after this word. Text behind it replaces the phrase fields for
      // that phrase alone; a bare bar keeps the common ones.
      if (bar + 1 < fields.size()) own_phrase = fields.substr(bar + 1);
      fields.erase(bar);
    }
    closes_phrase_.push_back(closes);
    function_.push_back(fields.find("function=funct") != std::string::npos);
    vowel_marks_.emplace_back();
    const int word_left = left;
    int syllable_start = left;
    int stress = -1;
    int right = left;
    int vowel_left = 0;
    bool first_phone = true;
    for (std::size_t c = 0; c < words[w].syllables.size(); ++c) {
      const char ch = words[w].syllables[c];
      if (ch == '-') continue;
      if (ch >= '0' && ch <= '9') {
        // A digit ends the syllable before it at the last phone, so the transition that follows
        // falls into the new syllable. A stress of -1 means that none is open yet.
        if (stress >= 0) syllable.token(syllable_start, std::to_string(stress), right);
        syllable_start = right == left ? left : right;
        stress = ch - '0';
        continue;
      }
      if (!first_phone) {  // a transition behind the phone before
        left = make();
        ms.token(right, std::to_string(kTransitionMs), left);
        phone.mark(right);
        phone.mark(left);
        // The acoustic nucleus takes in the transition behind its vowel, 100 + 10 ms, whereas the
        // nucleus token covers the vowel alone.
        if (vowel_left != 0) anuc.token(vowel_left, "anuc", left);
        vowel_left = 0;
      }
      first_phone = false;
      right = make();
      phone.token(left, std::string(1, ch), right);
      ms.token(left, std::to_string(is_vowel(ch) ? kVowelMs : kConsonantMs), right);
      if (is_vowel(ch)) {
        nucleus.token(left, "nuc", right);
        vowel_marks_.back().push_back(left);
        vowel_left = left;
      }
    }
    syllable.token(syllable_start, std::to_string(stress), right);
    // Not downstepped unless the fields say so, as the normaliser lays every word.
    if (fields.find("d_step") == std::string::npos)
      fields += fields.empty() ? "d_step=~down" : ",d_step=~down";
    word.token(word_left, with_fields(std::to_string(w + 1), fields), right);
    f0.mark(word_left);  // as the normaliser leaves them, word marks are marks of F0 too
    f0.mark(right);
    klatt.token(word_left, with_fields("1", voice_fields), right);
    word_marks_.emplace_back(word_left, right);
    left = make();
    // The transition after the last phone lies outside the word, so a final vowel's acoustic
    // nucleus reaches past the word's right mark.
    ms.token(right, std::to_string(kTransitionMs), left);
    phone.mark(right);
    phone.mark(left);
    if (vowel_left != 0) anuc.token(vowel_left, "anuc", left);
    if (closes) {
      phrase.token(phrase_start, with_fields("1", own_phrase), right);
      const int pause_end = make();
      phone.token(left, "#", pause_end);
      ms.token(left, std::to_string(kPauseMs), pause_end);
      if (w + 1 < words.size()) {
        left = make();
        ms.token(pause_end, std::to_string(kTransitionMs), left);
        phone.mark(left);
      }
      phrase_start = left;
    }
  }
  // Ends with the last word, before the closing pause; at least one word is needed.
  sentence.token(first, "sent", word_marks_.back().second);
  line_ = "phone:" + phone.text + " | Ms:" + ms.text + " | syllable:" + syllable.text +
          " | nucleus:" + nucleus.text + " | acoust_nuc:" + anuc.text + " | word:" + word.text +
          " | inton_phr:" + phrase.text + " | sentence:" + sentence.text +
          " | klatt:" + klatt.text + " | F0:" + f0.text;
  text_ = std::make_unique<TesselText>(line_);
  if (ok()) vars().current_voice.copy_from(word_left(0));
}

void Sentence::run_groups() const {
  RuleVars& v = vars();
  const int n = static_cast<int>(word_marks_.size());
  int phrase_first = 0;
  v.group_right = word_left(0);
  for (int i = 0; i < n;) {
    int last = i;
    while (function_[last] && !closes_phrase_[last] && last + 1 < n) ++last;
    // Groups abut: the gap after one group's last word belongs to the next group.
    v.group_left = v.group_right;
    v.group_right = word_right(last);
    // A group is a run of function words up to its first other word, or to the phrase's end. In
    // the latter case there is no head word, and the cursor stands behind the last word.
    v.word_cursor = function_[last] ? word_right(last) : word_left(last);
    int phrase_last = phrase_first;
    while (!closes_phrase_[phrase_last]) ++phrase_last;
    v.phrase_left = word_left(phrase_first);
    v.phrase_right = word_right(phrase_last);
    run_rule(phrase_intonation);
    if (closes_phrase_[last]) phrase_first = last + 1;
    i = last + 1;
  }
}

std::string Sentence::targets() const {
  std::string s;
  for (TokenAt t : tokens(Stream::F0, left_end(), right_end())) {
    if (!s.empty()) s += ' ';
    // For example "125:1000": halfway through the nucleus of "1sAt", 70 + 0.5 x 110.
    s += std::to_string(duration(word_left(0), t.left())) + ":" + std::to_string(t.value());
  }
  return s;
}

std::string Sentence::heights() const {
  std::string s;
  for (TokenAt t : tokens(Stream::F0, left_end(), right_end())) {
    if (!s.empty()) s += ' ';
    const int range = t.get(Field::F0_f0_amana);
    // Hundredths of the range stored with the target: 1280 over a baseline of 1000 and a range of
    // 400 gives 70. Below the baseline it is negative; a zero range reads as 0.
    const double h = range == 0 ? 0 : (t.value() - t.get(Field::F0_f0_bline)) * 100.0 / range;
    s += std::to_string(static_cast<int>(std::lround(h)));
  }
  return s;
}

}  // namespace korvan::testing
