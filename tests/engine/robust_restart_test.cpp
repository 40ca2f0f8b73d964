// Absurd text is spoken or refused with a rule error, within a generous watchdog, and the
// engine restarted after it speaks a plain text exactly as a new engine does: the same
// transcription and the same sound files, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "korvan16.h"
#include "robust_engine.h"

namespace korvan::robust {
namespace {

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct Absurd {
  const char* name;
  std::string text;
};

const Absurd kAbsurd[] = {
    {"a word of 10,000 letters", repeat("a", 10000) + "."},
    {"a word of 10,000 letters and digits", repeat("ab9", 3334) + "."},
    {"a megabyte of opening brackets", repeat("[", 1 << 20)},
    {"a megabyte of bracket pairs", repeat("[]", 1 << 19)},
    {"a megabyte of closing brackets", repeat("]", 1 << 20)},
    {"a megabyte without a blank", repeat("abc,def.", 1 << 17)},
    {"100,000 commas", repeat(",", 100000)},
    {"100,000 words between commas", repeat("a,", 100000)},
    {"100,000 digits", repeat("9", 100000)},
    {"50,000 voice commands", repeat("`v8`vs99`vb9", 50000) + " said."},
    {"commands nested in brackets", repeat("[`v1 `ef7 ", 20000) + repeat("]", 20000)},
    {"a quotation never closed", "\"" + repeat("It goes on, (and on; ", 20000)},
};

TEST(RestartTest, AbsurdTextEndsInTimeAndARestartSpeaksAsNew) {
  const Speech& fresh = fresh_plain();
  ASSERT_EQ(fresh.result, 0) << "error " << fresh.error;
  ASSERT_FALSE(fresh.phonemes.empty());
  ASSERT_FALSE(fresh.sound.empty());
  for (const Absurd& a : kAbsurd) {
    // Each absurd text meets the engine as it was new, and the plain text too.
    ASSERT_EQ(KORVANRESTART(), 0) << a.name;
    Speech s;
    within(600, a.name, [&] { s = speak(a.text); });
    EXPECT_TRUE(s.result == 0 || s.error == KORVAN_ERR_RULES) << a.name << ": " << s.error;
    ASSERT_EQ(KORVANRESTART(), 0) << a.name;
    const Speech plain = speak(kPlain);
    EXPECT_EQ(plain.result, 0) << a.name;
    EXPECT_EQ(plain.phonemes, fresh.phonemes) << a.name;
    EXPECT_TRUE(plain.sound == fresh.sound) << a.name << ": the sound differs";
  }
}

}  // namespace
}  // namespace korvan::robust
