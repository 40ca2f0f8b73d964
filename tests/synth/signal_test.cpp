// The synthesizer judged by its output: pitch by autocorrelation, formants and tilt by the power
// of the harmonics, frication by the noise spectrum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "synth_fixture.h"

namespace korvan {
namespace {

// Must match the default rate of callback_config, since the measures turn hertz into samples with
// it.
constexpr double kSr = 11025;

KlattFrame vowel() {
  KlattFrame fr = test::default_frame();
  fr[Param::fl] = 0;
  return fr;
}

class SignalTest : public test::SynthTest {
 protected:
  // 200 ms of fr after 100 ms to settle.
  std::vector<std::int32_t> steady(const KlattFrame& fr, KlattConfig config) {
    // Opening anew for each call makes the runs independent of each other, so two results can be
    // compared for exact equality.
    open(config);
    render(fr, 20);
    return render(fr, 40);
  }
  std::vector<std::int32_t> steady(const KlattFrame& fr) { return steady(fr, callback_config()); }
};

TEST_F(SignalTest, FormantPeaksFollowTheFrame) {
  struct Case {
    float f1, f2, f3;
  };
  for (const Case c : {Case{500, 1500, 2500}, {700, 1200, 2300}, {300, 2000, 2900}}) {
    SCOPED_TRACE(c.f2);
    KlattFrame fr = vowel();
    fr[Param::f1] = c.f1;
    fr[Param::f2] = c.f2;
    fr[Param::f3] = c.f3;
    const std::vector<std::int32_t> x = steady(fr);
    // With f0 at 1000, which is 100 Hz, a harmonic falls on each chosen formant, so the strongest
    // one must equal it exactly. For 500 Hz the search covers 300 to 700.
    EXPECT_EQ(test::strongest_harmonic(x, 100, c.f1 - 200, c.f1 + 200, kSr), c.f1);
    EXPECT_EQ(test::strongest_harmonic(x, 100, c.f2 - 300, c.f2 + 300, kSr), c.f2);
    EXPECT_EQ(test::strongest_harmonic(x, 100, c.f3 - 300, c.f3 + 300, kSr), c.f3);
  }
}

TEST_F(SignalTest, PitchPeriodFollowsF0) {
  struct Case {
    float f0;
    int lag;
  };
  // f0 is in tenths of a hertz, so the lag is 110250 / f0: 110.25 is found as 110, 88.2 as 88, and
  // 2205 gives exactly 50.
  for (const Case c : {Case{1000, 110}, {1250, 88}, {2205, 50}}) {
    KlattFrame fr = vowel();
    fr[Param::f0] = c.f0;
    EXPECT_EQ(test::autocorrelation_period(steady(fr), 30, 200), c.lag) << c.f0;
  }
}

TEST_F(SignalTest, TiltTakesEnergyFromTheHighFrequencies) {
  double previous = 0;
  for (const float tl : {0.0f, 10.0f, 20.0f, 30.0f}) {
    KlattFrame fr = vowel();
    fr[Param::tl] = tl;
    const double ratio = test::high_to_low(steady(fr), 100, 2000, kSr);
    // The pass with tl at 0 only sets the reference. Each later step of 10 must bring the ratio
    // below a third of the one before.
    if (tl > 0) {
      EXPECT_LT(ratio, previous / 3) << tl;
    }
    previous = ratio;
  }
}

TEST_F(SignalTest, OnlyTheConfiguredFormantsFilter) {
  KlattFrame moved = vowel();
  moved[Param::f4] = 3000;
  moved[Param::f5] = 4200;
  KlattConfig three = callback_config();
  three.nf = 3;
  EXPECT_EQ(steady(vowel(), three), steady(moved, three));
  // Without this check the equality above would also hold if f4 and f5 never had an effect.
  EXPECT_NE(steady(vowel()), steady(moved));
}

TEST_F(SignalTest, NasalPairActsOnlyWhenPoleAndZeroDiffer) {
  KlattFrame equal = vowel();
  equal[Param::fnp] = equal[Param::fnz] = 1100;
  const std::vector<std::int32_t> plain = steady(vowel());
  EXPECT_EQ(steady(equal), plain);

  KlattFrame nasal = vowel();
  // The pole stays at 280 while the zero moves to 1100, the eleventh harmonic of 100 Hz, so the
  // notch shows up as lost power there.
  nasal[Param::fnz] = 1100;
  nasal[Param::bnz] = 80;
  const std::vector<std::int32_t> x = steady(nasal);
  EXPECT_LT(test::goertzel(x, 1100, kSr), test::goertzel(plain, 1100, kSr) / 10);
}

TEST_F(SignalTest, OpenPhaseBandwidthDampsTheFirstFormant) {
  KlattFrame damped = vowel();
  damped[Param::db1] = 400;
  const std::vector<std::int32_t> plain = steady(vowel());
  const std::vector<std::int32_t> x = steady(damped);
  EXPECT_LT(test::goertzel(x, 500, kSr), test::goertzel(plain, 500, kSr) / 2);
  // The third formant keeps its power within 30 percent, which shows that the damping is confined
  // to the first.
  EXPECT_NEAR(test::goertzel(x, 2500, kSr) / test::goertzel(plain, 2500, kSr), 1.0, 0.3);
}

// When voicing and aspiration stop, the cascade is silenced at once; only the rest of the glottal
// period in progress still sounds.
TEST_F(SignalTest, SilenceAfterSpeechIsExact) {
  KlattFrame quiet = vowel();
  quiet[Param::av] = 0;
  // A frame is 55 samples and a period 110.25, so an odd and an even number of frames stop the
  // voice about half a period apart.
  for (int settle : {20, 21, 22}) {
    open(callback_config());
    render(vowel(), settle);
    const std::vector<std::int32_t> tail = render(quiet, 10);
    const auto sounding = std::count_if(tail.begin(), tail.end(), [](std::int32_t s) { return s; });
    // 111 is one period of 110.25 samples rounded up. The count alone would allow stray samples
    // later on, so the next check also demands zeros from position 111.
    EXPECT_LE(sounding, 111) << settle;
    EXPECT_TRUE(std::all_of(tail.begin() + 111, tail.end(), [](std::int32_t s) { return !s; }));
  }
}

// Sums 41 points 5 Hz apart, 100 Hz to either side of the centre. Noise power at a single
// frequency varies too much to compare, and the sum evens that out.
double band_power(const std::vector<std::int32_t>& x, double centre) {
  double p = 0;
  for (int k = -20; k <= 20; ++k) p += test::goertzel(x, centre + 5 * k, kSr);
  return p;
}

TEST_F(SignalTest, FricationIsShapedByTheParallelFormants) {
  KlattFrame fr = test::frication_frame();
  fr[Param::a3f] = 60;
  const std::vector<std::int32_t> x = steady(fr);
  EXPECT_GT(band_power(x, 2500), 10 * band_power(x, 1000));
  EXPECT_GT(band_power(x, 2500), 10 * band_power(x, 4200));
}

TEST_F(SignalTest, FricationRingsOutThenTheBranchSwitchesOff) {
  KlattFrame fr = test::frication_frame();
  fr[Param::a2f] = 60;
  steady(fr);
  // Only the frame changes here; another call to steady would reopen the synthesizer and lose the
  // ringing that the next frame has to show.
  fr[Param::af] = 0;
  const std::vector<std::int32_t> first = render(fr, 1);
  EXPECT_NE(*std::max_element(first.begin(), first.end()), 0);
  render(fr, 40);
  // Asks the branch directly: false means that nothing is left to ring and it can be left out.
  EXPECT_FALSE(klatt_state().parallel.frame_update(fr));
  const std::vector<std::int32_t> last = render(fr, 1);
  EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](std::int32_t s) { return s == 0; }));
}

TEST_F(SignalTest, AspirationIsNoiseThroughTheFormants) {
  KlattFrame fr = vowel();
  fr[Param::av] = 0;
  fr[Param::ah] = 60;
  const std::vector<std::int32_t> x = steady(fr);
  // 1000 Hz lies between the formants at 500 and 1500 Hz, so it serves as the valley both peaks
  // are measured against.
  EXPECT_GT(band_power(x, 500), 10 * band_power(x, 1000));
  EXPECT_GT(band_power(x, 1500), 5 * band_power(x, 1000));
}

TEST_F(SignalTest, SourceOnlyModeLeavesOutTheFilters) {
  KlattConfig source_only = callback_config();
  source_only.source_only = 1;
  KlattFrame fr = vowel();
  fr[Param::ah] = 60;  // noise is left out as well
  const std::vector<std::int32_t> x = steady(fr, source_only);
  EXPECT_EQ(test::autocorrelation_period(x, 30, 200), 110);
  // The bare glottal pulse: the closed phase is exactly silent.
  EXPECT_GT(std::count(x.begin(), x.end(), 0), static_cast<std::ptrdiff_t>(x.size() / 3));
}

}  // namespace
}  // namespace korvan
