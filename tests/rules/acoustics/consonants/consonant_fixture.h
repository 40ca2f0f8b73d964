// Small timed words for the consonant rules, and a readable dump of what the rules laid.
//
//   Word w("phone: @1 p @2 @3 a @4 | Ms: @1 0 60 0 @2 20 @3 100 @4 | word: @1 1 @4 | ...");
//   w.pass(1, 4);
//   EXPECT_EQ(w.track(Stream::AV), "0[60-80]");
//
// A track is shown token by token as value[start-end], in ms from the word's first mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/tessel_text.h"
#include "tessel/core/schema.h"

namespace korvan::testing {

class Word {
 public:
  // Builds the tessel; the voice in force is the default one, changed by the klatt stream.
  explicit Word(std::string_view line);

  bool ok() const { return text_.ok(); }
  const std::string& error() const { return text_.error(); }
  SyncMark* mark(int n) const { return text_.mark(n); }
  std::string read(Stream s) const { return text_.read(s); }

  // Runs the consonant pass over the marks from .. to.
  int pass(int from, int to);
  // Binds the phone between marks a and b as the pass does, with every target unset.
  void bind_phone(int a, int b);

  std::string track(Stream s) const;
  // The errors reported since the word was made.
  const std::vector<std::string>& errors() const;

 private:
  TesselText text_;
};

}  // namespace korvan::testing
