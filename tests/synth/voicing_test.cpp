/*
 * Tests the voicing source without the filters behind it, by the lengths, peaks and phases of its
 * glottal periods. Each frame goes through frame_setup, which tells whether there is anything to
 * sound, and then generate, which fills the samples and records the open and closed phases.
 * SourceRun repeats this over many frames and joins the phases into whole periods. The other tests
 * drive the source by hand to see single frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "synth/voicing.h"
#include "synth_fixture.h"

namespace korvan {
namespace {

struct Period {
  int start;  // first sample of the open phase
  int open;   // its length
  std::int32_t peak;
};

// Runs the source alone over `frames` frames of fr and cuts the result into periods by the
// recorded phases.
class SourceRun {
 public:
  explicit SourceRun(const KlattFrame& fr, int frames = 40) {
    source_.open(11025, 0, &table_);
    std::vector<std::int32_t> buf(55);
    int at = 0;
    for (int f = 0; f < frames; ++f) {
      GlottalPhaseList phases;
      const bool voiced = source_.frame_setup(fr);
      if (voiced) source_.generate(buf.data(), 55, phases);
      int pos = at;
      for (int p = 0; voiced && p < phases.count; ++p) {
        const GlottalPhase& e = phases.entries[p];
        // An open phase at the start of a frame may continue the one that ended the last frame.
        // Only an open phase that follows a closed one, or the very first, begins a new period;
        // otherwise its samples are added to the current one.
        if (e.open && (pos == 0 || !last_open_)) periods.push_back({pos, 0, 0});
        if (e.open) {
          periods.back().open += e.count;
          // pos counts from the start of the run but buf holds one frame, so the frame's start is
          // subtracted.
          for (int i = pos - at; i < pos - at + e.count; ++i) {
            periods.back().peak = std::max(periods.back().peak, std::abs(buf[i]));
          }
        }
        last_open_ = e.open != 0;
        pos += e.count;
      }
      max_phases = std::max<int>(max_phases, phases.count);
      samples.insert(samples.end(), buf.begin(), buf.end());
      at += 55;
    }
  }

  std::vector<Period> periods;
  std::vector<std::int32_t> samples;
  int max_phases = 0;

 private:
  // Declared before source_, which is given its address, so the table is built first and destroyed
  // last.
  TiltArrayFunction<float> table_;
  VoicingSource source_;
  bool last_open_ = false;
};

KlattFrame steady_voice() {
  KlattFrame fr = test::default_frame();
  fr[Param::fl] = 0;
  return fr;
}

TEST(Voicing, HundredHertzPeriodsStartAtFractionalPositions) {
  const SourceRun run(steady_voice());
  ASSERT_GT(run.periods.size(), 15u);
  for (std::size_t i = 1; i < run.periods.size(); ++i) {
    const int length = run.periods[i].start - run.periods[i - 1].start;
    // 11025 / 100 = 110.25, so a whole-sample start gives mostly 110 and now and then 111. A
    // source that rounded each period would drift, which the mean below would show.
    EXPECT_TRUE(length == 110 || length == 111) << length;
  }
  const double mean = (run.periods.back().start - run.periods.front().start) /
                      static_cast<double>(run.periods.size() - 1);
  EXPECT_NEAR(mean, 110.25, 0.1);
  EXPECT_EQ(test::autocorrelation_period(run.samples, 60, 200), 110);
}

TEST(Voicing, OpenQuotientSetsTheOpenPhase) {
  KlattFrame fr = steady_voice();
  fr[Param::oq] = 30;
  const SourceRun run(fr);
  ASSERT_GT(run.periods.size(), 3u);
  // 30 percent of 110.25 is 33.1 samples.
  EXPECT_NEAR(run.periods[2].open, 33, 1);
}

TEST(Voicing, DiplophoniaDelaysEverySecondPeriodAtHalfAmplitude) {
  KlattFrame fr = steady_voice();
  fr[Param::di] = 50;
  const SourceRun run(fr);
  ASSERT_GT(run.periods.size(), 6u);
  // Half of the 55.1 closed samples of a 110.25-sample period is 27.6; the pair of periods
  // keeps its length.
  for (std::size_t i = 1; i + 1 < run.periods.size(); i += 2) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(run.periods[i].start - run.periods[i - 1].start, 110.25 + 27.6, 1.5);
    // The delayed period starts after about 137.8 samples and the next one after 82.7, which
    // together make the usual two periods of 220.5.
    EXPECT_NEAR(run.periods[i + 1].start - run.periods[i - 1].start, 220.5, 1.5);
    EXPECT_NEAR(run.periods[i].peak, run.periods[i - 1].peak / 2.0, run.periods[i - 1].peak * 0.05);
  }
}

TEST(Voicing, TiltIndexIsClampedToTheTable) {
  struct Case {
    float tl;
    int index;
  };
  // The fraction is cut off, not rounded, so 12.9 selects 12. Values outside the table go to its
  // ends, 0 and 41.
  for (const Case c : {Case{-5, 0}, {0, 0}, {12.9f, 12}, {41, 41}, {90, 41}}) {
    VoicingSource source;
    TiltArrayFunction<float> table;
    source.open(11025, 0, &table);
    KlattFrame fr = steady_voice();
    fr[Param::tl] = c.tl;
    ASSERT_TRUE(source.frame_setup(fr));
    EXPECT_EQ(source.tilt.frame_index, c.index) << c.tl;
  }
}

TEST(Voicing, AFrameKeepsAtMostTenPhases) {
  KlattFrame fr = steady_voice();
  fr[Param::f0] = 15000;  // 1500 Hz: seven and a half periods in a 5 ms frame
  const SourceRun run(fr, 3);
  // A period is 7.35 samples, so 55 samples would need about 15 phases, more than the list holds.
  // The count must stop at the capacity.
  EXPECT_EQ(run.max_phases, GlottalPhaseList::kCapacity);
}

// A vanishing f0 gives a period of more samples than 32 bits count: the closed phase then fills
// every frame instead of ending after one sample.
TEST(Voicing, PeriodBeyondThirtyTwoBitsStaysClosed) {
  VoicingSource source;
  TiltArrayFunction<float> table;
  source.open(11025, 0, &table);
  KlattFrame fr = steady_voice();
  // This is a millionth of a hertz, a period of about 11 billion samples, where 32 bits count to
  // about 4.3 billion.
  fr[Param::f0] = 1e-5f;
  fr[Param::oq] = 0;
  // Filled with ones so that the zeros checked below must have been written by generate.
  std::vector<std::int32_t> buf(55, 1);
  for (int frame = 0; frame < 3; ++frame) {
    GlottalPhaseList phases;
    ASSERT_TRUE(source.frame_setup(fr));
    source.generate(buf.data(), 55, phases);
    ASSERT_EQ(phases.count, 1) << frame;
    EXPECT_EQ(phases.entries[0].open, 0);
    EXPECT_EQ(phases.entries[0].count, 55);
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](std::int32_t s) { return s == 0; }));
  }
}

TEST(Voicing, StoppedVoicingFinishesItsPeriodThenFallsSilent) {
  VoicingSource source;
  TiltArrayFunction<float> table;
  source.open(11025, 0, &table);
  KlattFrame fr = steady_voice();
  fr[Param::oq] = 80;  // an open phase of 88 samples
  std::vector<std::int32_t> buf(55);
  GlottalPhaseList phases;
  ASSERT_TRUE(source.frame_setup(fr));
  source.generate(buf.data(), 55, phases);
  fr[Param::av] = 0;
  phases.clear();
  // Setup still returns true with av at 0, because the period begun in the first frame is not
  // finished.
  ASSERT_TRUE(source.frame_setup(fr));
  source.generate(buf.data(), 55, phases);
  // The first frame used 55 of the 88 open samples, so 33 are left: sample 0 still sounds and
  // sample 54 lies in the closed phase.
  EXPECT_NE(buf[0], 0);
  EXPECT_EQ(buf[54], 0);
  // Two frames cover 110 of the 110.25 samples, so the period ends during these further frames and
  // setup must then report that nothing is left.
  for (int k = 0; k < 3; ++k) {
    phases.clear();
    if (source.frame_setup(fr)) source.generate(buf.data(), 55, phases);
  }
  EXPECT_FALSE(source.frame_setup(fr));
}

}  // namespace
}  // namespace korvan
