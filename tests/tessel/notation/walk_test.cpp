// Walking the tokens of a stream between two marks, across empty marks, while editing another.
#include "tessel/notation/walk.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tessel_text.h"
#include "tessel/notation/edits.h"

namespace korvan {
namespace {

using testing::TesselText;

TEST(Walk, TokensBetweenTwoMarks) {
  TesselText t("morph: @1 pre @2 @3 root @4 suf @5 pre @6 | inp: @1 u n @2 @3 d o @4 s @5 x @6");
  ASSERT_TRUE(t.ok()) << t.error();
  std::string seen;
  for (TokenAt m : tokens(Stream::morph, t.mark(1), t.mark(5))) {
    seen += format_record_field(Stream::morph, m.record(), 0);
    seen += ' ';
    if (m.record()[0] == static_cast<std::uint8_t>(MorphName::root)) {
      write(Stream::phone, span(m.left(), m.right()), "/d u/");  // another stream: allowed
    }
  }
  EXPECT_EQ(seen, "pre root suf ");
  EXPECT_EQ(t.read(Stream::phone), "d u");
  EXPECT_EQ(tokens(Stream::morph, t.mark(5), t.mark(5)).begin() !=
                tokens(Stream::morph, t.mark(5), t.mark(5)).end(),
            false);
}

TEST(Walk, EmptyStepsBetweenMarks) {
  TesselText t("phone: @1 t @2 @3 a @4");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(next_empty_mark(Stream::phone, t.mark(2)), t.mark(3));  // the transition's end
  EXPECT_EQ(prev_empty_mark(Stream::phone, t.mark(3)), t.mark(2));
  EXPECT_EQ(next_empty_mark(Stream::phone, t.mark(1)), nullptr);  // a token comes first
  EXPECT_EQ(next_empty_mark(Stream::inp, t.mark(1)), nullptr);    // no mark of that stream
}

TEST(Walk, NearestMarksAndGapEnds) {
  TesselText t("phone: @1 n @2 a @3 @4 m @5 | acoust_nuc: @1 anuc @3");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(nearest_left(Stream::acoust_nuc, t.mark(2)), t.mark(1));
  EXPECT_EQ(nearest_right(Stream::acoust_nuc, t.mark(2)), t.mark(3));
  EXPECT_EQ(nearest_left(Stream::acoust_nuc, t.mark(3)), t.mark(3));  // defined there itself
  EXPECT_EQ(gap_rightmost(Stream::phone, t.mark(3)), t.mark(4));
  EXPECT_EQ(gap_leftmost(Stream::phone, t.mark(4)), t.mark(3));
  EXPECT_EQ(gap_rightmost(Stream::phone, t.mark(2)), t.mark(2));  // a token follows at once
}

}  // namespace
}  // namespace korvan
