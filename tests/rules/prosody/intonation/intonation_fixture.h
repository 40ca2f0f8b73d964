// A sentence laid out as the duration and acoustic-nucleus stages leave it, for the intonation
// rules: words of phones with their syllables, nuclei, acoustic nuclei and durations, a
// transition interval behind every phone, a pause behind every phrase, a phrase token, a sentence
// token and a voice over every word, whose marks are marks of F0 too.
//
//   Sentence s({{"1sAnd", "stress_level=2,acc_valu=h"}, {"0Iz-1hir", "function=funct"}});
//
// A word is its syllables, separated by '-', each opened by its stress digit (one phone per
// character); the second member lists the word's fields. A '|' after them closes the phrase,
// and the fields after it are that phrase's own (else phrase_fields). Vowels last 100 ms, other
// phones 60, transitions 10, pauses 200.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/tessel_text.h"
#include "tessel/core/tessel.h"

namespace korvan::testing {

struct WordShape {
  std::string syllables;
  std::string fields;
};

class Sentence {
 public:
  explicit Sentence(std::initializer_list<WordShape> words, const std::string& phrase_fields = "",
                    const std::string& voice_fields = "");

  bool ok() const { return text_->ok(); }
  std::string error() const { return text_->error() + "\n" + line_; }
  const TesselText& text() const { return *text_; }

  SyncMark* word_left(int i) const { return text_->mark(word_marks_[i].first); }
  SyncMark* word_right(int i) const { return text_->mark(word_marks_[i].second); }
  // The left mark of the n-th vowel of word i.
  SyncMark* vowel(int i, int n = 0) const { return text_->mark(vowel_marks_[i][n]); }

  // Runs the intonation stage over every word group, as the sentence pipeline does.
  void run_groups() const;
  // The targets as "ms:value", ms from the sentence start.
  std::string targets() const;
  // The relative heights of the targets, in hundredths of the range they were made in.
  std::string heights() const;

 private:
  std::string line_;
  std::vector<std::pair<int, int>> word_marks_;
  std::vector<std::vector<int>> vowel_marks_;
  std::vector<bool> closes_phrase_;
  std::vector<bool> function_;
  std::unique_ptr<TesselText> text_;
};

}  // namespace korvan::testing
