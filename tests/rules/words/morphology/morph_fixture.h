// Test support for the word driver and the morphology: a word laid into a fresh tessel, a small
// lexicon of known words, roots, affixes and word sets put in place of the dictionary file, and
// readable dumps of what the rules made.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/tessel_text.h"
#include "tessel/notation/word_set_list.h"

namespace korvan::testing {

// What the fake dictionaries know; every list starts empty.
struct FakeLexicon {
  std::set<std::string> words, roots, prefixes, suffixes, functwords;
  std::map<WordSet, std::set<std::string>> sets;
  std::map<std::string, std::string> rootdict;  // key -> translation
  std::vector<std::string> calls;               // the stages run, in order, as "stage:word"
  int syllables = 1;                            // what the fake syllabification counts
};

class MorphTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  FakeLexicon& lexicon();
  // Lays the text as one word token over its letters (@1 .. @2) and points the word and root
  // marks at it.
  void lay_word(std::string_view text);
  SyncMark* word_start() const { return tessel_->mark(1); }
  SyncMark* word_end() const { return tessel_->mark(2); }
  TesselText& tessel() { return *tessel_; }

  // The inp letters of the tessel.
  std::string letters() const;
  // Each morph token as its letters and name: "hope:root ful:suf ly:suf".
  std::string morphs() const;
  // The phones laid over each morph, "|" between morphs: "|X z" for a root without phones.
  std::string phones() const;

 private:
  std::unique_ptr<TesselText> tessel_;
};

// The letters of inp between two marks.
std::string span_text(SyncMark* a, SyncMark* b);

}  // namespace korvan::testing
