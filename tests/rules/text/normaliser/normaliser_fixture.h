// Test support for the normaliser: the lexicon the build compiled, loaded once; a text laid into
// `inp` as the sentence driver reads it; and a small driver that normalises it item by item
// and makes the words, as the engine's sentence driver does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/tessel_text.h"

namespace korvan::testing {

class NormaliserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Lays the text into inp between start() (the tessel's, the utterance's start) and the end of
  // the input, which the whole text has reached.
  void lay(std::string_view text);
  // Normalises all of it; false when an item made no progress or it took too many steps.
  bool normalise();
  // lay and normalise, then the words made.
  std::string words_of(std::string_view text);

  // The words made so far, each as its letters, separated by blanks.
  std::string words() const;
  // One field of each word token, separated by blanks.
  std::string word_field(Field f) const;
  // The characters of inp, in order; those between two marks.
  std::string text() const;
  static std::string text(SyncMark* a, SyncMark* b);
  SyncMark* start() const { return tessel_->mark(1); }
  SyncMark* input_end() const { return tessel_->mark(2); }
  std::string read(Stream s) const { return tessel_->read(s); }
  std::string read_with_marks(Stream s) const { return tessel_->read(s, true); }

  // Reports made during the test, "TAG: message"; none is expected unless a test takes them.
  std::vector<std::string> reports;

 private:
  std::unique_ptr<TesselText> tessel_;
};

}  // namespace korvan::testing
