// Test support for the dictionary procedures: the lexicon the build compiled, loaded once, and a
// text of input characters with marks around the range a procedure is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/tessel_text.h"

namespace korvan::testing {

// The text as inp characters, one token each. Mark @1 starts the text and @4 ends it (the
// tessel's start, the utterance's start and the end of the input read so far); @2 and @3 enclose
// `length` characters from `from`.
class InputText {
 public:
  InputText(std::string_view text, std::size_t from, std::size_t length);
  // Around the first occurrence of needle.
  InputText(std::string_view text, std::string_view needle)
      : InputText(text, text.find(needle), needle.size()) {}

  bool ok() const { return tessel_->ok(); }
  SyncMark* left() const { return tessel_->mark(2); }
  SyncMark* right() const { return tessel_->mark(3); }
  // The characters of inp, in order.
  std::string text() const;

 private:
  std::unique_ptr<TesselText> tessel_;
};

// The characters of inp from the tessel's start to its end.
std::string inp_text();

// The real dictionary file is loaded for the whole suite; each test starts a fresh tessel and
// records the reports, which none is expected to make.
class ProcedureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
};

// The reports since the test began, as "TAG: message".
std::vector<std::string>& procedure_reports();

}  // namespace korvan::testing
