// Words laid as letters, morphs and phones, for the syllable, stress and phone rewrite rules.
//
//   lay("pre: m i=I s + root: s p e=E ll=l");
//
// Morphs are separated by " + " and named "pre", "root" or "suf"; each holds groups of letters,
// each group the phones it spells after "=" (one character a phone; "e=" is silent; a group
// without "=" is a letter read as the phone of its own name). Word sets are given as lists.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {

struct WordLayout {
  std::string_view layout;
  bool function = false;
};

class WordTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lays one word (or several, separated by " , ") and binds word_left, word_right, root_left,
  // root_right to the first word; true when the tessel was built.
  // `before` are characters laid in front of the first word ("[1" for a bracketed word).
  bool lay(std::string_view layout, bool function = false, std::string_view before = "");
  // phrase_end_after: the word (0 = the first) after which a phrase ends inside the text.
  bool lay_words(std::initializer_list<WordLayout> words, int phrase_end_after = -1,
                 std::string_view before = "");
  // The bounds of word i (0 = the first).
  SyncMark* word_start(int i) const;
  SyncMark* word_end(int i) const;
  void select_word(int i);

  // Phones with "-" at every syllable mark inside the word: "Ek-strx".
  std::string syllables() const;
  // The syllable values of the tessel, "0 1 0".
  // Writes the syllable values of the current word, left to right: "1 0".
  void set_values(std::string_view values);
  std::string values() const { return text_->read(Stream::syllable); }
  std::string phones() const { return text_->read(Stream::phone); }
  std::string field(Stream s, Field f) const { return text_->read(s, f); }
  const TesselText& tessel() const { return *text_; }

  // The keys of a word set, as letters.
  void word_set(WordSet set, std::set<std::string> keys);

 private:
  std::unique_ptr<TesselText> text_;
  std::vector<int> word_marks_;
};

}  // namespace korvan::testing
