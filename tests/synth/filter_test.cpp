#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "synth/cascade.h"
#include "synth/filter_equation.h"
#include "synth/parallel.h"
#include "synth_fixture.h"

namespace korvan {
namespace {

constexpr double kSr = 11025;
const double kPiOverSr = std::numbers::pi / kSr;

// The section's gain at f, measured on a long sine through the fixed-point kernel.
template <class Kernel>
double measured_gain(FilterEquation& s, double f) {
  s.y1 = s.y2 = 0;
  std::vector<std::int32_t> x(4000);
  for (std::size_t i = 0; i < x.size(); ++i) {
    x[i] = static_cast<std::int32_t>(1000 * std::sin(2 * std::numbers::pi * f * i / kSr));
  }
  std::vector<std::int32_t> y = x;
  run_section<Kernel>(s, Ramp::steady(s.current), y.data(), 0, static_cast<int>(y.size()));
  const std::vector<std::int32_t> tail_x(x.begin() + 2000, x.end());
  const std::vector<std::int32_t> tail_y(y.begin() + 2000, y.end());
  return std::sqrt(test::goertzel(tail_y, f, kSr) / test::goertzel(tail_x, f, kSr));
}

TEST(Filters, ResonatorPeaksAtItsFrequencyWithUnitGainAtZero) {
  FormantEquation r;
  r.use_rate(kPiOverSr);
  r.set(1500, 90);
  const double at_peak = measured_gain<ResonatorKernel>(r, 1500);
  EXPECT_GT(at_peak, 5 * measured_gain<ResonatorKernel>(r, 1200));
  EXPECT_GT(at_peak, 5 * measured_gain<ResonatorKernel>(r, 1800));
  EXPECT_NEAR(measured_gain<ResonatorKernel>(r, 20), 1.0, 0.05);
}

TEST(Filters, AntiresonatorNotchesAtItsFrequency) {
  ZeroEquation z;
  z.use_rate(kPiOverSr);
  z.set(1500, 90);
  EXPECT_LT(measured_gain<AntiresonatorKernel>(z, 1500), 0.2);
  EXPECT_NEAR(measured_gain<AntiresonatorKernel>(z, 20), 1.0, 0.1);
}

// Shifts round toward zero, so a filter treats a signal and its negative alike.
TEST(Filters, KernelsRoundTowardZeroAndWrap) {
  const Coefficients k{3000, 5000, -3000};
  std::int32_t p1 = 0, p2 = 0, n1 = 0, n2 = 0;
  for (std::int32_t x : {7, -13, 1, 0, 0, 5, 2}) {
    EXPECT_EQ(ResonatorKernel::step(k, n1, n2, -x), -ResonatorKernel::step(k, p1, p2, x));
  }
  EXPECT_EQ(shift_down<12>(-4095), 0);
  EXPECT_EQ(shift_down<4>(-17), -1);
  std::int32_t y1 = 0, y2 = 0;
  EXPECT_EQ(ResonatorKernel::step({4096, 0, 0}, y1, y2, INT32_MAX), -1);  // 0xfffff000 >> 12
  EXPECT_EQ(trunc32(1e12), INT32_MAX);
  EXPECT_EQ(trunc32(-1e12), INT32_MIN);
  EXPECT_EQ(trunc32(std::nan("")), 0);
  EXPECT_EQ(trunc32(-2.9), -2);
}

// A change of coefficients moves a quarter of the way on each of the first three samples.
TEST(Filters, UpdateRampsOverThreeSamples) {
  FormantEquation f2;
  f2.use_rate(kPiOverSr);
  f2.set(1000, 100);
  f2.update(1500, 90);
  EXPECT_FALSE(f2.interpolate);  // the first update takes effect at once
  EXPECT_EQ(f2.current, resonator_coefficients(1500, 90, kPiOverSr));
  f2.update(1600, 90);
  ASSERT_TRUE(f2.interpolate);
  const Coefficients from = f2.current, to = f2.next;
  const Ramp r = f2.ramp();
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(r.at(j).b, from.b + (j + 1) * ((to.b - from.b) / 4));
    EXPECT_EQ(r.at(j).c, from.c + (j + 1) * ((to.c - from.c) / 4));
  }
  EXPECT_EQ(r.at(3), to);
  EXPECT_EQ(r.at(50), to);
  f2.update(1600, 90);
  EXPECT_FALSE(f2.interpolate);
}

// A steady level passes the bypassed pair, and goes on without a jump when the pair rejoins,
// because both sections take up the last two samples as their history.
TEST(Filters, PoleZeroPairIsBypassedWhenEqualAndRejoinsWithoutAClick) {
  PoleZeroPair pair;
  pair.zero.use_rate(kPiOverSr);
  pair.pole.use_rate(kPiOverSr);
  std::vector<std::int32_t> x = {5, 9, -4, 1000, 1000};
  pair.update(280, 90, 280, 90);
  std::vector<std::int32_t> y = x;
  pair.run(y.data(), 5);
  EXPECT_EQ(y, x);
  pair.update(400, 100, 280, 90);
  std::vector<std::int32_t> level(40, 1000);
  pair.run(level.data(), 40);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(level[i], 1000, 30) << i;
  for (const std::int32_t v : level)
    EXPECT_NEAR(v, 1000, 200);  // the gains at 0 Hz are not quite 1
}

class Formant1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    f1.use_rate(kPiOverSr);
    f1.set(100, 100);
    f1.update_frame(500, 60, 0, 300);  // first: both sets at once
    closed = f1.current;
    open = f1.open;
    ASSERT_NE(closed, open);
  }
  // What the section gives for an impulse followed by silence, starting from rest.
  std::vector<std::int32_t> run(const GlottalPhaseList& phases, int n) {
    std::vector<std::int32_t> buf(static_cast<std::size_t>(n));
    buf[0] = 10000;
    f1.y1 = f1.y2 = 0;
    f1.run(buf.data(), n, phases);
    return buf;
  }
  static std::vector<std::int32_t> reference(const Ramp& ramp, int n) {
    FormantEquation r;
    std::vector<std::int32_t> buf(static_cast<std::size_t>(n));
    buf[0] = 10000;
    run_section<ResonatorKernel>(r, ramp, buf.data(), 0, n);
    return buf;
  }
  Formant1Equation f1;
  Coefficients closed, open;
};

TEST_F(Formant1Test, PhaseChangeRampsFromTheSetInForce) {
  GlottalPhaseList phases;
  phases.record(true, 40);
  f1.in_force = Formant1Equation::Phase::closed;
  EXPECT_EQ(run(phases, 40), reference(Ramp::between(closed, open), 40));
  EXPECT_EQ(f1.in_force, Formant1Equation::Phase::open);
  EXPECT_EQ(run(phases, 40), reference(Ramp::steady(open), 40));
}

TEST_F(Formant1Test, PendingChangeIsReachedWithinTheSpan) {
  f1.update_frame(600, 60, 0, 300);
  ASSERT_TRUE(f1.open_pending && f1.closed_pending);
  const Coefficients next_open = f1.next_open;
  GlottalPhaseList phases;
  phases.record(true, 40);
  f1.in_force = Formant1Equation::Phase::open;
  EXPECT_EQ(run(phases, 40), reference(Ramp::between(open, next_open), 40));
  EXPECT_EQ(f1.open, next_open);
  EXPECT_FALSE(f1.open_pending || f1.closed_pending);
}

// A phase of three samples or fewer does not switch sets: it runs with the phase after it.
TEST_F(Formant1Test, ShortPhasesJoinTheNextSpan) {
  GlottalPhaseList phases;
  phases.record(true, 3);
  phases.record(false, 37);
  f1.in_force = Formant1Equation::Phase::closed;
  EXPECT_EQ(run(phases, 40), reference(Ramp::steady(closed), 40));
}

TEST(Filters, ParallelResonatorsAlternateInSign) {
  for (int k = 1; k <= 5; ++k) {
    Parallel bank;
    bank.open(kPiOverSr, 5);
    KlattFrame fr = test::frication_frame();
    fr[param_offset(Param::a1f, static_cast<std::size_t>(k - 1))] = 60;
    ASSERT_TRUE(bank.frame_update(fr));
    std::vector<std::int32_t> impulse(8, 0), out(8);
    impulse[0] = 20000;
    bank.filter(impulse.data(), out.data(), 8);
    EXPECT_EQ(out[0] < 0, k == 2 || k == 4) << k;
    EXPECT_NE(out[0], 0);
  }
}

TEST(Filters, ParallelBypassAddsInvertedScaledNoise) {
  Parallel bank;
  bank.open(kPiOverSr, 5);
  KlattFrame fr = test::frication_frame();
  fr[Param::ab] = 60;
  ASSERT_TRUE(bank.frame_update(fr));
  EXPECT_EQ(bank.bypass_gain, -15);  // -(1000 · 2048) >> 17
  const std::vector<std::int32_t> noise = {100, -100, 7, 0};
  std::vector<std::int32_t> out(4, 99);
  bank.filter(noise.data(), out.data(), 4);
  EXPECT_EQ(out, (std::vector<std::int32_t>{-375, 375, -26, 0}));

  fr[Param::ab] = 0;
  ASSERT_TRUE(bank.frame_update(fr));
  bank.filter(noise.data(), out.data(), 4);
  EXPECT_EQ(out, (std::vector<std::int32_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace korvan
