// Edits by stream, range and value on a timed phone string: time offsets, point targets,
// fields, deletions, rescaling and a release burst grown at a phone's end.
#include "tessel/notation/edits.h"

#include <gtest/gtest.h>

#include "support/tessel_text.h"
#include "tessel/notation/procedure.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

using testing::TesselText;

// /b/ of 60 ms between two 0 ms tokens, a 20 ms transition, then /a/ of 100 ms.
constexpr const char* kBa = "phone: @1 b @2 @3 a @4 | Ms: @1 0 60 0 @2 20 @3 100 @4";

TEST(Edits, TrackValueOverATimeOffsetSplitsTheDuration) {
  TesselText t(kBa);
  ASSERT_TRUE(t.ok()) << t.error();
  // AV 50 from the end of the b to the point 30 ms after it: 10 ms into the a.
  EXPECT_EQ(write(Stream::AV, span(t.mark(2), t.mark(2) + ms(30)), 50), kDone);
  EXPECT_EQ(t.read(Stream::AV), "50");
  EXPECT_EQ(t.read(Stream::Ms), "0 60 0 20 10 90");
  EXPECT_TRUE(is_defined(t.mark(2), Stream::AV));
  EXPECT_EQ(duration(t.mark(1), t.mark(4)), 180);  // nothing was lost
}

TEST(Edits, PointTargetHasNoDuration) {
  TesselText t(kBa);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(write(Stream::F0, point(t.mark(3) + ms(40.9)), 1200), kDone);  // 40.9 ms is 40
  EXPECT_EQ(t.read(Stream::F0), "1200");
  EXPECT_EQ(t.read(Stream::Ms), "0 60 0 20 40 60");
  // The target's two marks lie 40 ms after @3, with no time between them.
  SyncMark* left = edited_left();
  SyncMark* right = edited_right();
  ASSERT_TRUE(left != nullptr && right != nullptr && left != right);
  EXPECT_EQ(right_link(left, Stream::F0).token()->right, right);
  EXPECT_EQ(duration(t.mark(3), left), 40);
  EXPECT_EQ(duration(t.mark(3), right), 40);
}

TEST(Edits, FieldsPhonesAndDeletion) {
  TesselText t(kBa);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(
      set(Stream::phone, Field::phone_transition, span(t.mark(1), t.mark(2)), Transition::asp),
      kDone);
  EXPECT_EQ(t.read(Stream::phone, Field::phone_transition), "asp ---");
  EXPECT_EQ(write(Stream::phone, span(t.mark(3), t.mark(4)), "/k w/"), kDone);
  EXPECT_EQ(t.read(Stream::phone), "b k w");
  EXPECT_EQ(erase(Stream::phone, span(t.mark(3), t.mark(4))), kDone);
  EXPECT_EQ(t.read(Stream::phone), "b");
  EXPECT_EQ(write(Stream::phone, span(t.mark(2), t.mark(2)), "/x/"), kFailed);  // empty range
}

TEST(Edits, ValuesWrapToSixteenBitsAsTheTokenStoresThem) {
  TesselText t(kBa);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(write(Stream::AV, span(t.mark(3), t.mark(4)), 40000), kDone);
  EXPECT_EQ(write(Stream::AH, span(t.mark(3), t.mark(4)), -1e12), kDone);  // saturates first
  EXPECT_EQ(t.read(Stream::AV) + " " + t.read(Stream::AH), "-25536 0");
  EXPECT_EQ(ms(1e12).value, 2147483647);
}

TEST(Edits, RescaleAndGrowAPhoneByABurst) {
  TesselText t(kBa);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(set_duration(span(t.mark(1), t.mark(2)), 90), kDone);
  EXPECT_EQ(t.read(Stream::Ms), "0 90 0 20 100");
  // A new mark just left of the phone's end takes a 10 ms burst: the phone grows at its end.
  run_rule([&] {
    Procedure proc;
    SyncMark* burst = split_before(Stream::Ms, t.mark(2));
    EXPECT_NE(burst, nullptr);
    EXPECT_EQ(write(Stream::Ms, span(burst, t.mark(2)), 10), kDone);
    return proc.done(kDone);
  });
  EXPECT_EQ(t.read(Stream::Ms), "0 90 0 10 20 100");
  EXPECT_EQ(duration(t.mark(1), t.mark(2)), 100);
}

}  // namespace
}  // namespace korvan
