// Test support for the whole-word letter rule sets: one word laid between blanks and pauses, as
// the text stage leaves it, run through a set's entry or its letter walk and read back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dict/procedures/procedure_fixture.h"
#include "support/tessel_text.h"

namespace korvan::testing {

class NameWord {
 public:
  // With `root`, the word already lies under one root morph, as the letter walk expects it.
  explicit NameWord(std::string_view word, bool root = false);
  bool ok() const { return tessel_->ok(); }
  const TesselText& tessel() const { return *tessel_; }

  int run(int (*procedure)());  // the rule result
  std::string phones() const;   // the word's phones, one character each
  std::string stress() const;   // the syllable values, "0 1"
  std::string function() const;

 private:
  std::unique_ptr<TesselText> tessel_;
};

// The real dictionaries; no user dictionary is open.
class NamesTest : public ProcedureTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace korvan::testing
