// Reading hand-laid tracks: plateaus, ramps, steps, spans that start inside a segment, and the
// malformed tracks that are reported.
#include "synth/param_walker.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "synth/frame_driver/frame_fixture.h"
#include "synth/frame_params.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

using test::reported;

// Lays one set of tracks per case and reads F1 from them through a single walker, so a case tests
// the way from one time to the next as well as the single values.
class ParamWalkerTest : public test::FrameDriverTest {
 protected:
  // F1 read at each time of `at` from mark `from` of the tracks.
  std::vector<int> read_f1(std::string_view tracks, int from, const std::vector<int>& at,
                           bool* failed) {
    lay(tracks);
    ParamWalker w;
    EXPECT_EQ(param_walker_init(w, Stream::Ms, tessel_->mark(from), 1000), 1);
    std::vector<int> values;
    values.reserve(at.size());
    // The times count in ms from the starting mark, and the cases give them in rising order. All
    // reads share one failed flag, which the caller must clear first.
    for (int t : at) values.push_back(param_value_at(w, Stream::F1, t, failed));
    return values;
  }
  // The tessel gives its marks their own sync numbers, so an expected message is completed at run
  // time.
  std::string number(int mark) const { return std::to_string(sync_number(tessel_->mark(mark))); }
};

struct TrackCase {
  const char* what;
  const char* tracks;
  int from;
  std::vector<int> at;
  std::vector<int> expected;
};

TEST_F(ParamWalkerTest, PlateausRampsAndSteps) {
  // A ramp runs between two marks with no token between them. From 300 to 500 over 20 ms, 5 ms in
  // reads 300 + 200 * 5 / 20 = 350. At a step the old value still holds at the mark itself and the
  // new one from 1 ms later. A span that starts 10 ms into a ramp of 30 ms counts from the ramp's
  // true start: 300 + 200 * 10 / 30 = 366. The falling ramp gives -0.67 and -1.33, cut to 0 and
  // -1.
  const TrackCase cases[] = {
      {"one token from left of the span",
       "Ms: @1 20 @2 30 @3 | F1: @1 450",
       2,
       {0, 10, 25, 29},
       {450, 450, 450, 450}},
      {"ramp over a run of 20 ms",
       "Ms: @1 10 @2 20 @3 30 @4 | F1: 300 @2 @3 500",
       1,
       {0, 10, 15, 20, 25, 30, 45},
       {300, 300, 350, 400, 450, 500, 500}},
      {"step at a run of no duration",
       "Ms: @1 10 @2 10 @3 | F1: 300 @2 500",
       1,
       {5, 10, 11, 19},
       {300, 300, 500, 500}},
      {"equal tokens are one plateau",
       "Ms: @1 10 @2 10 @3 20 @4 | F1: 300 @2 300 @3 @4 700",
       1,
       {0, 15, 20, 30, 40},
       {300, 300, 300, 500, 700}},
      {"untimed mark inside a ramp",
       "Ms: @1 10 @2 20 @4 | F1: 300 @2 @3 @4 500",
       1,
       {10, 20, 30},
       {300, 400, 500}},
      {"span starting inside a ramp",
       "Ms: @1 10 @2 20 @3 | F1: 300 @1 @3 500",
       2,
       {0, 10, 20},
       {366, 433, 500}},
      {"span starting at a mark inside a ramp",
       "Ms: @1 10 @2 20 @3 | F1: 300 @1 @2 @3 500",
       2,
       {0, 10, 20},
       {366, 433, 500}},
      {"span starting at a step", "Ms: @1 10 @2 20 @3 | F1: 300 @1 @2 500", 2, {0, 10}, {500, 500}},
      {"falling ramp truncates toward zero",
       "Ms: @1 30 @2 | F1: @1 @2 -2",
       1,
       {0, 10, 20},
       {0, 0, -1}},
  };
  for (const TrackCase& c : cases) {
    SCOPED_TRACE(c.what);
    bool failed = false;
    EXPECT_EQ(read_f1(c.tracks, c.from, c.at, &failed), c.expected);
    EXPECT_FALSE(failed);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(reported().empty()) << reported().front();
  }
}

// A track value of -32767 is GAP.
TEST_F(ParamWalkerTest, MalformedTracksAreReported) {
  struct Bad {
    const char* tracks;
    int mark;  // named in the message
    const char* message;
  };
  const Bad cases[] = {
      {"Ms: @1 10 @2 10 @3 | F1: 300 @2 -32767", 2,
       "GAP token in stream \"F1\", to the right of sync mark %s"},
      {"Ms: @1 10 @2 10 @3 | F1: 300 @2 @3 -32767", 3,
       "GAP token in stream \"F1\", to the right of sync mark %s"},
      {"Ms: @1 10 @3 | F1: 300 @2 500", 2,
       "Sync mark %s is an inflection point in stream \"F1\", but is not defined in the time "
       "stream"},
      {"Ms: @1 10 @2 | F1: @1 -32767", 1,
       "Expected to find a token after sync mark %s in stream \"F1\""},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.tracks);
    reported().clear();
    bool failed = false;
    // The faults lie at @1 or @2, no later than 10 ms, or at @3 as the end of a ramp from @2, so a
    // read at 15 ms has to meet them.
    read_f1(c.tracks, 1, {0, 5, 15}, &failed);
    EXPECT_TRUE(failed);
    ASSERT_FALSE(reported().empty());
    std::string message = c.message;
    message.replace(message.find("%s"), 2, number(c.mark));
    // Later reads may report again, so only the first message is compared.
    EXPECT_EQ(reported().front(), "RUNKLATT: " + message);
  }
}

TEST_F(ParamWalkerTest, RangeDurationSumsTheTimeStream) {
  lay("Ms: @1 10 @2 20 @3");
  EXPECT_EQ(range_duration_ms(tessel_->mark(1), tessel_->mark(3), Stream::Ms), 30);
  // The same mark twice is a valid range of 0 ms and gives no report. Marks in reverse order also
  // give 0, but with one.
  EXPECT_EQ(range_duration_ms(tessel_->mark(2), tessel_->mark(2), Stream::Ms), 0);
  EXPECT_TRUE(reported().empty());
  EXPECT_EQ(range_duration_ms(tessel_->mark(3), tessel_->mark(1), Stream::Ms), 0);
  EXPECT_EQ(reported(), std::vector<std::string>{"RUNKLATT: Pointers out of order"});
}

TEST(FrameParams, DefaultsAndTheStreamsThatFeedThem) {
  const KlattFrame f = default_klatt_frame();
  EXPECT_EQ(f[Param::ui], 5);
  EXPECT_EQ(f[Param::f0], 1000);
  EXPECT_EQ(f[Param::b8], 600);
  EXPECT_EQ(f[Param::a1f], 0);
  EXPECT_EQ(f[Param::b8f], 1500);
  EXPECT_EQ(f[Param::atv], 0);
  ParamStreamMap map{};
  ASSERT_EQ(map_param_streams(map), 1);
  auto entry = [&](Param p) { return map[static_cast<std::size_t>(p)]; };
  EXPECT_EQ(entry(Param::f0), index_of(Stream::F0));
  EXPECT_EQ(entry(Param::ab), index_of(Stream::AB));
  EXPECT_EQ(entry(Param::ftz), index_of(Stream::FTZ));
  EXPECT_EQ(entry(Param::b6), kNoParamStream);
  EXPECT_EQ(entry(Param::ui), kNoParamStream);
  // The map has one entry more than a frame has values, and that last one names the time stream.
  EXPECT_EQ(map[kFrameValues], index_of(Stream::Ms));
  int fed = 0;
  // The loop stops before that extra entry, so the 28 counts parameters only.
  for (std::size_t p = 0; p < kFrameValues; ++p) fed += map[p] != kNoParamStream ? 1 : 0;
  EXPECT_EQ(fed, 28);
}

}  // namespace
}  // namespace korvan
