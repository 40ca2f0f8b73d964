// The library's value of a track at a point and the frame driver's own track reader agree
// everywhere inside the plateaus and ramps of the same tracks. At a step, where two targets meet
// at one instant, they differ by design: the library takes the coincidence mode of the track
// (the mean, or the right value for AV), the driver the value in force until the step.
#include "../time/time_fixture.h"
#include "synth/param_walker.h"
#include "tessel/tools/interpolation.h"

namespace korvan::testing {
namespace {

using TrackAgreementTest = TimeTest;

TEST_F(TrackAgreementTest, ValAndTheFrameDriverReadTheSameTracks) {
  build(
      "Ms: @1 7 @2 3 @3 12 @4 9 @5 14 @6 | F1: @1 300 @2 @3 420 @4 500 @5 @6 610"
      " | AV: @1 0 @3 60 @5 @6 40 | B1: @1 90 @4 @6 -30");
  struct Track {
    Stream stream;
    int step;  // ms of its step, -1 for none
  } const kTracks[] = {{Stream::F1, 22}, {Stream::AV, 10}, {Stream::B1, -1}};
  constexpr int kSpan = 45;
  ParamWalker walker;
  ASSERT_EQ(param_walker_init(walker, Stream::Ms, mark(1), kSpan), 1);
  for (int t = 0; t < kSpan; ++t) {
    for (const auto [s, step] : kTracks) {
      bool failed = false;
      const std::int16_t driver = param_value_at(walker, s, t, &failed);
      ASSERT_FALSE(failed) << stream_name(s) << " at " << t;
      if (t == step) continue;
      Timepoint tp = at(1, t);
      EXPECT_EQ(val_at(tp, s, 0, 0), driver) << stream_name(s) << " at " << t;
    }
  }
  EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace korvan::testing
