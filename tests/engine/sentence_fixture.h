// A sentence laid into the tessel from one line, with the engine's marks bound around it:
// utterance_start and text_scan_mark on ^left, input_start on the mark named `end`. sprout
// writes to a buffer that output() reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "support/tessel_text.h"
#include "tessel/io/text_buffer.h"

namespace korvan::testing {

class SentenceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the sentence; false (with the reason in error) when the line is wrong.
  ::testing::AssertionResult lay(std::string_view line, int end);
  std::string output() const { return textbuf_data(sprout_); }
  TesselText& t() { return *text_; }

 private:
  std::unique_ptr<TesselText> text_;
  TextBuffer* sprout_ = nullptr;
};

}  // namespace korvan::testing
