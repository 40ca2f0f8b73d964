/*
 * Checks how durations are summed between two places, found again through a cache, and rescaled to
 * a new total. Places are a mark plus an offset in the Ms stream, and the tests build a small
 * tessel to measure them in. Measuring leaves the tessel alone and answers kNoDuration when there
 * is no result, with a report only for gaps and ends without a time. Rescaling rewrites the
 * tokens, which is why its tests rebuild the tessel for each case.
 */
#include "tessel/time/duration.h"

#include "time_fixture.h"

namespace korvan::testing {
namespace {

class DurationTest : public TimeTest {};

TEST_F(DurationTest, MeasuresBetweenPlacesInBothDirections) {
  build("Ms: @1 10 @2 20 @3 30 @4");
  // The result is the time of b minus the time of a. From 1+5 to 3 it is 10 + 20 - 5 = 25, and
  // from 3 back to 1+4 it is -(30 - 4) = -26. Two offsets on one mark simply subtract, 10 - 3 = 7,
  // and -1 stands for ^right, behind an empty span that adds nothing.
  struct Case {
    int a, oa, b, ob, ms;
  } cases[] = {
      {1, 0, 4, 0, 60},  {4, 0, 1, 0, -60}, {1, 5, 3, 0, 25}, {1, 0, 3, -5, 25},
      {3, 0, 1, 4, -26}, {2, 3, 2, 10, 7},  {2, 0, 2, 0, 0},  {1, 0, -1, 0, 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dur(at(c.a, c.oa), at(c.b, c.ob), Stream::Ms), c.ms)
        << c.a << "+" << c.oa << " .. " << c.b << "+" << c.ob;
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(DurationTest, SumsPastThirtyTwoSecondsDoNotWrap) {
  build("Ms: @1 20000 @2 20000 @3 30000 @4");
  EXPECT_EQ(dur(at(1), at(4), Stream::Ms), 70000);
  // The offset widens the reversed range: -(70000 + 5000).
  EXPECT_EQ(dur(at(4, 5000), at(1), Stream::Ms), -75000);
}

TEST_F(DurationTest, NothingToMeasureAndGapsAreUndefined) {
  build("Ms: @1 @2 @3 10 @4 -32767 @5");  // -32767 is GAP
  // Only empty spans lie between marks 1 and 3, so there is no duration, which differs from a
  // duration of 0. Equal offsets do not change that, but an offset on one end alone gives 5.
  EXPECT_EQ(dur(at(1), at(3), Stream::Ms), kNoDuration);
  EXPECT_EQ(dur(at(1, 5), at(3, 5), Stream::Ms), kNoDuration);
  EXPECT_EQ(dur(at(1), at(3, 5), Stream::Ms), 5);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(dur(at(3), at(5), Stream::Ms), kNoDuration);
  EXPECT_EQ(reports(), std::vector<std::string>{"dur(): A duration range contained a GAP"});
}

TEST_F(DurationTest, AMarkOutsideTheTimeStreamHasATimeOnlyInAZeroStretch) {
  build("Ms: @1 0 @3 10 @5 | word: @1 7 @2 8 @3 9 @4 9 @5");
  // Mark 2 is not in Ms but lies within a 0 ms token, so its time is certain. Mark 4 lies within
  // the 10 ms token and could be anywhere in it.
  EXPECT_EQ(valid_time_base(mark(2), Stream::Ms), 1);
  EXPECT_EQ(valid_time_base(mark(4), Stream::Ms), 0);
  EXPECT_EQ(dur(at(2), at(5), Stream::Ms), 10);
  EXPECT_EQ(dur(at(4), at(5), Stream::Ms), kNoDuration);
  EXPECT_EQ(dur(at(1), at(4), Stream::Ms), kNoDuration);
  EXPECT_EQ(reports(), (std::vector<std::string>{"dur(): The left end base time is invalid",
                                                 "dur(): The right end base time is invalid"}));
}

TEST_F(DurationTest, AnUnboundEndHasNoTime) {
  build("Ms: @1 10 @2");
  EXPECT_EQ(dur(at(1), Timepoint{}, Stream::Ms), kNoDuration);
  EXPECT_EQ(reports(), std::vector<std::string>{"dur(): The right end base time is invalid"});
}

TEST_F(DurationTest, NearestMarksOfAStreamAlongTheTimeStream) {
  build("Ms: @1 10 @2 20 @3 30 @4 | phone: @1 t @3 | word: @1 7 @5 8 @2");
  // The search walks along the marks of Ms and stops at the first that phone also defines. The
  // starting mark counts too, so mark 3 finds itself, and a search that meets no other ends at
  // ^right.
  EXPECT_EQ(prev_sync_in(mark(2), Stream::phone, Stream::Ms), mark(1));
  // From a mark that is not in the time stream, the steps begin at its neighbours there.
  EXPECT_EQ(prev_sync_in(mark(5), Stream::phone, Stream::Ms), mark(1));
  EXPECT_EQ(next_sync_in(mark(5), Stream::phone, Stream::Ms), mark(3));
  EXPECT_EQ(next_sync_in(mark(2), Stream::phone, Stream::Ms), mark(3));
  EXPECT_EQ(next_sync_in(mark(3), Stream::phone, Stream::Ms), mark(3));
  EXPECT_EQ(next_sync_in(mark(4), Stream::phone, Stream::Ms), tessel_state().right);
}

TEST_F(DurationTest, TheCacheFollowsPlacesMovingForwards) {
  build("Ms: @1 10 @2 20 @3 30 @4 40 @5");
  DurationCache cache;
  duration_cache_init(cache);
  // Neither end moves backwards from one query to the next. The last query leaves the cache at
  // mark 3 with 30 + 40 = 70.
  const int points[][4] = {{1, 0, 2, 5}, {1, 5, 3, 0}, {2, 5, 4, 10}, {3, 0, 5, 0}};
  for (const auto& p : points) {
    const std::int32_t direct = dur(at(p[0], p[1]), at(p[2], p[3]), Stream::Ms);
    EXPECT_EQ(dur_cached(at(p[0], p[1]), at(p[2], p[3]), Stream::Ms, cache, false), direct);
  }
  EXPECT_EQ(cache.start, mark(3));
  EXPECT_EQ(cache.duration, 70);
}

TEST_F(DurationTest, RescalingRoundsEachToken) {
  // The old sum is 60, so a total of 100 scales by 5/3: 16.7, 33.3 and 50 become 17, 33 and 50.
  // The tokens of 5 outside the marks must stay as they are.
  struct Case {
    std::int32_t total;
    const char* durations;
  } cases[] = {{90, "15 30 45"}, {100, "17 33 50"}, {-60, "-10 -20 -30"}, {0, "0 0 0"}};
  for (const Case& c : cases) {
    build("Ms: 5 @1 10 20 30 @2 5");
    Timepoint a = plain(1);
    Timepoint b = plain(2);
    EXPECT_EQ(timeexpr::set_duration(a, b, Stream::Ms, c.total), 0);
    EXPECT_EQ(text().read(Stream::Ms), std::string("5 ") + c.durations + " 5") << c.total;
  }
}

TEST_F(DurationTest, RescalingStaysInsideTheRangeWhateverItsSum) {
  // In the first case the range measures -40 from 3 to 1, so -80 doubles the tokens and keeps them
  // positive. A sum of 0 has no factor that could reach 10, so those tokens stay 0.
  struct Case {
    const char* tessel;
    int a, b;
    std::int32_t total;
    const char* durations;
  } cases[] = {
      {"Ms: 5 @1 10 @2 30 @3 5", 3, 1, -80, "5 20 60 5"},  // reversed
      {"Ms: 5 @1 0 @2 0 @3 5", 3, 1, 10, "5 0 0 5"},       // reversed, lasting 0 ms
      {"Ms: 5 @1 -10 @2 -20 @3 5", 1, 3, 0, "5 0 0 5"},    // forwards, negative sum
  };
  for (const Case& c : cases) {
    build(c.tessel);
    Timepoint a = plain(c.a);
    Timepoint b = plain(c.b);
    EXPECT_EQ(timeexpr::set_duration(a, b, Stream::Ms, c.total), 0);
    EXPECT_EQ(text().read(Stream::Ms), c.durations) << c.tessel;
  }
}

TEST_F(DurationTest, RescalingNeedsTokens) {
  build("Ms: 5 @1 @2 5");
  Timepoint a = plain(1);
  Timepoint b = plain(2);
  EXPECT_EQ(timeexpr::set_duration(a, b, Stream::Ms, 10), 1);
  EXPECT_EQ(reports(),
            std::vector<std::string>{"TSTIME: There are no tokens in the duration range"});
}

TEST_F(DurationTest, ARescaledTokenStaysWithinSixteenBits) {
  build("Ms: @1 10 20 @2");
  Timepoint a = plain(1);
  Timepoint b = plain(2);
  // The factor is 120000 / 30 = 4000, which would give 40000 and 80000; both are held at 32767.
  EXPECT_EQ(timeexpr::set_duration(a, b, Stream::Ms, 120000), 0);
  EXPECT_EQ(text().read(Stream::Ms), "32767 32767");
}

}  // namespace
}  // namespace korvan::testing
