// Test support for the word dictionaries: a text laid out as the normaliser leaves it, with a
// word token over each word, and a fake table of the word rules the dictionaries call back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "procedure_fixture.h"
#include "support/tessel_text.h"

namespace korvan::testing {

// The text as inp characters with a word token over each run of characters other than blanks
// and , . ?. Marks are numbered
// from 1 in the order they stand: one before and one after every word, and one at every '|',
// which marks a place inside a word (the '|' itself is no character). `more` adds further
// streams in the tessel line's syntax, naming those marks: "syllable: @1 0 @2 1 @3".
// utterance_start is the first mark, input_start the last; word_left and word_right are the
// marks of the word `current` (0 the first), root_left and root_right too; word_template is
// as the reset of the word variables leaves it (stress level -1, ~funct).
class WordText {
 public:
  explicit WordText(std::string_view text, int current = 0, std::string_view more = "");

  bool ok() const { return tessel_->ok(); }
  const std::string& error() const { return tessel_->error(); }
  SyncMark* mark(int n) const { return tessel_->mark(n); }
  // The marks around word i.
  SyncMark* word_left(int i) const { return mark(word_marks_[2 * i]); }
  SyncMark* word_right(int i) const { return mark(word_marks_[2 * i + 1]); }
  std::string read(Stream s, bool with_marks = false) const { return tessel_->read(s, with_marks); }
  std::string read(Stream s, Field f) const { return tessel_->read(s, f); }

 private:
  std::unique_ptr<TesselText> tessel_;
  std::vector<int> word_marks_;
};

// What the fake word rules were asked, in order: "mark_nuclei", "set_syllable_stress 2".
std::vector<std::string>& callback_log();

// Installs the fake word rules: each records its call; syllable_vowel finds the syllable token
// just left of its mark, the two placements write their value on the syllable they are given
// (and nothing further left), root_lookup fails (so a compound's parts get bare root morphs),
// and the others succeed without changing the tessel.
void install_fake_word_rules();

class WordDictTest : public ProcedureTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace korvan::testing
