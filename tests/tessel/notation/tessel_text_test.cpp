// The test line: what it builds, and that reading it back shows the tessel as built.
#include "support/tessel_text.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using testing::TesselText;

TEST(TesselText, BuildsSharedMarksAndReadsBack) {
  // The three streams share only the end marks @1 and @2; the single morph token spans the same
  // stretch that inp divides into four letters.
  TesselText t("inp: @1 c h e f @2 | morph: @1 root @2 | Ms: @1 30 40 @2");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(t.read(Stream::inp), "c h e f");
  // With marks shown, a '.' stands for each inner mark that the line did not number.
  EXPECT_EQ(t.read(Stream::inp, true), "@1 c . h . e . f @2");
  EXPECT_EQ(t.read(Stream::morph, true), "@1 root @2");
  EXPECT_EQ(t.read(Stream::Ms), "30 40");
  ASSERT_NE(t.mark(1), nullptr);
  EXPECT_TRUE(is_defined(t.mark(1), Stream::inp) && is_defined(t.mark(1), Stream::morph) &&
              is_defined(t.mark(1), Stream::Ms));
  // A mark exists only in the streams that place it, and the line gives phone no tokens.
  EXPECT_FALSE(is_defined(t.mark(1), Stream::phone));
}

TEST(TesselText, TokensGetTheirInherentFeaturesAndNamedFields) {
  TesselText t("phone: G t(transition=asp,stress=stress0) x | inp: A ' ' y");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(t.read(Stream::phone), "G t x");  // "G" is the phone, not GAP
  EXPECT_EQ(t.read(Stream::phone, Field::phone_manner_of_artic), "nas stop ---");
  EXPECT_EQ(t.read(Stream::phone, Field::phone_transition), "--- asp ---");
  // Only t names its stress; G and x show that the default differs from phone to phone.
  EXPECT_EQ(t.read(Stream::phone, Field::phone_stress), "stress1 stress0 stress0");
  EXPECT_EQ(t.read(Stream::inp, Field::inp_letcase), "upper lower lower");
  EXPECT_EQ(t.read(Stream::inp), "A ' ' y");
}

TEST(TesselText, ReportsWhatItCannotRead) {
  // In order: an unknown phone, an unknown stream, a missing colon and a bad field setting.
  const char* bad[] = {"phone: q", "nostream: a", "inp a b", "phone: t(voicing=loud)"};
  for (const char* line : bad) {
    TesselText t(line);
    EXPECT_FALSE(t.ok()) << line;
  }
}

}  // namespace
}  // namespace korvan
