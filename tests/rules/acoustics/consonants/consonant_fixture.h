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

// The line of a one-word utterance, from its phones: "p(transition=asp) a . t a #". Each
// consonant lasts 0, 60 and 0 ms, each vowel 100 ms (under a nuc token), each pause 200 ms,
// and a 20 ms transition interval follows every phone but the last. The word ends before the
// first pause. " . " starts a new syllable, " .0 " an unstressed one (the others are 1). Phone
// i (from 0) lies between marks 2i+1 and 2i+2.
struct Durations {
  int consonant = 60, vowel = 100, transition = 20, pause = 200;
};
std::string timed_word(std::string_view phones, Durations d = {});

class Word {
 public:
  // Builds the tessel; the voice in force is the default one, changed by the klatt stream.
  explicit Word(std::string_view line);

  bool ok() const { return text_.ok(); }
  const std::string& error() const { return text_.error(); }
  SyncMark* mark(int n) const { return text_.mark(n); }
  std::string read(Stream s) const { return text_.read(s); }

  // Runs the consonant pass over the marks from .. to, or over the first word token.
  int pass(int from, int to);
  int pass_word();
  // Binds the phone between marks a and b as the pass does, with every target unset.
  void bind_phone(int a, int b);
  // Treats that phone as the pass does: its consonant rule, then its formant tracks.
  void treat(int a, int b);
  // The phone between marks 2i+1 and 2i+2 of a timed word.
  void treat_phone(int i) { treat(2 * i + 1, 2 * i + 2); }

  std::string track(Stream s) const;
  // The errors reported since the word was made.
  const std::vector<std::string>& errors() const;

 private:
  TesselText text_;
};

}  // namespace korvan::testing
