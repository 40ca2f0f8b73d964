#include "sound/mulaw.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(Mulaw, EncodesTheTelephoneLaw) {
  EXPECT_EQ(linear_to_mulaw(0), 0xFF);
  EXPECT_EQ(linear_to_mulaw(-4), 0x7E);
  EXPECT_EQ(linear_to_mulaw(32767), 0x80);
  EXPECT_EQ(linear_to_mulaw(-32768), 0x00);
  EXPECT_EQ(linear_to_mulaw(1000), 0xCE);
  EXPECT_EQ(linear8_to_mulaw(-128), 0x00);
  EXPECT_EQ(linear8_to_mulaw(0), 0xFF);
}

TEST(Mulaw, DecodesTheTelephoneLaw) {
  EXPECT_EQ(mulaw_to_linear(0xFF), 0);
  EXPECT_EQ(mulaw_to_linear(0x00), -32124);
  EXPECT_EQ(mulaw_to_linear(0x80), 32124);
  EXPECT_EQ(mulaw_to_linear8(0x00), -126);
  EXPECT_EQ(mulaw_to_linear8(0x80), 125);
}

// Every code decodes to a value that encodes back to the same code, except negative zero (0x7F),
// which decodes to the same 0 as 0xFF.
TEST(Mulaw, EveryCodeSurvivesARoundTrip) {
  for (int code = 0; code < 256; ++code) {
    if (code == 0x7F) continue;
    EXPECT_EQ(linear_to_mulaw(mulaw_to_linear(static_cast<std::uint8_t>(code))), code) << code;
  }
  EXPECT_EQ(mulaw_to_linear(0x7F), 0);
}

}  // namespace
}  // namespace korvan
