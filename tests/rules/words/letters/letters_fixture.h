// Test support for the letter rules: a word of one root morph (or of morphs and phones written
// out), run through letter_to_sound, read back as its phones.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dict/procedures/procedure_fixture.h"
#include "support/tessel_text.h"
#include "tessel/notation/procedure.h"

namespace korvan::testing {

// The phones letter_to_sound gives `word` as one bare root morph, one character each ("wck").
std::string root_phones(std::string_view word);

// A word written as a tessel line whose marks @1 and @9 are the word's ends; letter_to_sound
// runs over it.
class LetterWord {
 public:
  explicit LetterWord(std::string_view line);
  bool ok() const { return tessel_->ok(); }
  int run();                    // the rule result
  std::string phones() const;   // one character each
  std::string letters() const;  // the inp letters, one character each
  const TesselText& tessel() const { return *tessel_; }

 private:
  std::unique_ptr<TesselText> tessel_;
};

// The letters of `word` as a tessel line: "inp: @1 w o r d @9 | morph: @1 root @9".
std::string root_line(std::string_view word);

class LettersTest : public ProcedureTest {};

}  // namespace korvan::testing
