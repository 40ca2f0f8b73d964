// An engine started afresh for each test, in the test's working directory, without the
// dictionary file: the dictionaries and every stage the engine does not own are empty entries
// that a test may fill in. The diagnostic output is kept for the test to read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan::testing {

// Puts the engine, its stages and the run time back to their state before the first start.
void reset_engine();

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A processing call: KORVANPROCESSSENTENCES (finish false) or KORVANPROCESSREMAINING.
  int say(const char* text, bool finish = false);
  // The tokens of s from ^left to ^right, each as its written form ("' '" a blank), unseparated.
  static std::string text_of(Stream s);
  int last_error() const;
  // What the engine wrote to its diagnostic output since the start.
  std::string diagnostics() const;
  // What the host would read from the output channel.
  std::string phonemes();
};

}  // namespace korvan::testing
