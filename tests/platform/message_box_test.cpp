/*
 * Checks that message_box writes caption, colon, space and text to standard error as one line,
 * with null strings counting as empty, and answers cancel to a retry-or-cancel box and ok to a
 * plain one.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace korvan::platform {
namespace {

TEST(MessageBoxTest, WritesOneCaptionedLineAndAnswersForTheAbsentUser) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(message_box("Can't open any audio device.", "Audio", MessageBoxButtons::retry_cancel),
            MessageBoxAnswer::cancel);
  EXPECT_EQ(message_box("hello", "Marivelle output", MessageBoxButtons::ok), MessageBoxAnswer::ok);
  EXPECT_EQ(message_box(nullptr, nullptr, MessageBoxButtons::ok), MessageBoxAnswer::ok);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Audio: Can't open any audio device.\nMarivelle output: hello\n: \n");
}

}  // namespace
}  // namespace korvan::platform
