// The order and the place of two marks, which every walk of the word rules is bounded by.
#include <gtest/gtest.h>

#include "rules/words/syllab_marks.h"
#include "support/tessel_text.h"
#include "tessel/core/tessel.h"

namespace korvan::testing {
namespace {

// @2 and @3 share the gap between /k/ and /A/; @5 and @6 close the phones of the text, with a
// letter after them that has no phone, as a word not yet pronounced leaves it.
constexpr const char* kLine = "phone: @1 k @2 @3 A @4 t @5 @6 | inp: @1 k @2 @3 a @4 t @5 @6 x @7";

// Both along the spine that the engine keeps and by the streams' own links.
TEST(SyllableMarks, OrderOfTwoMarksEitherWay) {
  for (bool spine : {false, true}) {
    tessel_state().spine_mode = spine;
    TesselText t(kLine);
    ASSERT_TRUE(t.ok()) << t.error();
    ASSERT_EQ(tessel_state().spine_mode, spine);
    SyncMark* m[8] = {};
    for (int i = 1; i <= 7; ++i) m[i] = t.mark(i);
    for (int a = 1; a <= 7; ++a) {
      for (int b = 1; b <= 7; ++b) {
        EXPECT_EQ(strictly_before(m[a], m[b]), a < b) << a << " " << b << " spine " << spine;
        EXPECT_EQ(at_or_before(m[a], m[b]), a <= b) << a << " " << b << " spine " << spine;
      }
    }
    EXPECT_FALSE(strictly_before(nullptr, m[1]));
    EXPECT_FALSE(strictly_before(m[1], nullptr));
    tessel_state().spine_mode = false;
  }
}

TEST(SyllableMarks, TwoMarksShareAPlaceOnlyInOneGapOfThePhones) {
  TesselText t(kLine);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_TRUE(same_place(t.mark(2), t.mark(3)));
  EXPECT_TRUE(same_place(t.mark(3), t.mark(2)));
  EXPECT_TRUE(same_place(t.mark(6), t.mark(5)));
  EXPECT_FALSE(same_place(t.mark(1), t.mark(2)));
  EXPECT_FALSE(same_place(t.mark(4), t.mark(3)));
  EXPECT_FALSE(same_place(t.mark(2), t.mark(5)));
}

// The phone after a mark, looked for no further than a limit: none once the limit is reached.
TEST(SyllableMarks, APhoneIsLookedForUpToTheLimitOnly) {
  TesselText t(kLine);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(phone_of(phone_after(t.mark(2), t.mark(6))), PhoneSym('A').value);
  EXPECT_EQ(phone_of(phone_after(t.mark(4), t.mark(6))), PhoneSym('t').value);
  EXPECT_FALSE(phone_after(t.mark(5), t.mark(6)));
  EXPECT_FALSE(phone_after(t.mark(2), t.mark(3)));
}

}  // namespace
}  // namespace korvan::testing
