// One row of each kind of rule, written as the rule folders write them, run on a tessel: the
// normaliser's run of blanks, a vowel reduction, a pause transition, an F0 target placed by a
// proportion of a span, and a voicing track laid from a phone's end.
#include <gtest/gtest.h>

#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

TEST(Rows, RunOfBlanksIsOneItem) {
  TesselText t("inp: @1 ' ' ' ' @2 a @3");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(letters(t.mark(1)).right("{blank}+"), t.mark(2));
  EXPECT_EQ(letters(t.mark(2)).right("{blank}+"), nullptr);
}

// V becomes /x/ when the phone after it is /l/.
int reduce_before_l(const PhoneContext& v) {
  if (v.next() == 'l') return write(Stream::phone, v.span(), "/x/");
  return kFailed;
}

TEST(Rows, VowelBeforeLIsReduced) {
  TesselText t("phone: @1 a @2 l @3 a @4");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(reduce_before_l(PhoneContext(t.mark(1), t.mark(2))), kDone);
  EXPECT_EQ(reduce_before_l(PhoneContext(t.mark(3), t.mark(4))), kFailed);
  EXPECT_EQ(t.read(Stream::phone), "x l a");
}

TEST(Rows, TransitionBeforeAPauseAndTheVoicingAfterTheStop) {
  TesselText t("phone: @1 p @2 @3 # @4 | Ms: @1 60 @2 20 @3 100 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().phone_left = t.mark(1);
  vars().phone_right = t.mark(2);
  vars().phone_time_mark = t.mark(3);
  PhoneContext p = PhoneContext::current();
  ASSERT_TRUE(p.before_pause());
  EXPECT_EQ(write(Stream::Ms, span(vars().phone_right, vars().phone_time_mark), 40), kDone);
  EXPECT_EQ(write(Stream::AV, span(vars().phone_right, vars().phone_right + ms(30)), 50), kDone);
  EXPECT_EQ(t.read(Stream::Ms), "60 30 10 100");  // the AV end cut the transition
  EXPECT_EQ(duration(vars().phone_right, t.mark(4)), 140);
  EXPECT_EQ(t.read(Stream::AV), "50");
}

TEST(Rows, TargetThirtyPercentIntoTheSpan) {
  TesselText t("phone: @1 a @2 | Ms: @1 200 @2");
  ASSERT_TRUE(t.ok()) << t.error();
  SyncMark* at = t.mark(1);
  EXPECT_EQ(write(Stream::F0, point(at + ms(duration(at, t.mark(2)) * 0.3)), 1100), kDone);
  EXPECT_EQ(t.read(Stream::Ms), "60 140");
  EXPECT_EQ(t.read(Stream::F0), "1100");
}

}  // namespace
}  // namespace korvan
