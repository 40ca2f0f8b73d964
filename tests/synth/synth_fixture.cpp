/*
 * Isolates each synthesizer test and measures its output. SetUp enters a fresh directory, resets
 * the synthesizer and empties the one static capture, and TearDown undoes this. Samples travel
 * from klatt_synthesize_frame through capture_block into the capture, from which render returns
 * just the part its own frames added. The signal measures work on such vectors and keep no state.
 */
#include "synth_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace korvan::test {

Capture& capture() {
  static Capture c;
  return c;
}

std::int16_t capture_block(const SampleBlock& block) {
  Capture& c = capture();
  // A refused block returns 0 before anything is stored, so it leaves no trace in the capture.
  if (c.refuse) return 0;
  c.samples.insert(c.samples.end(), block.samples, block.samples + block.count);
  c.block_sizes.push_back(block.count);
  return 1;
}

KlattSoundLink callback_only_link() {
  KlattSoundLink link;
  link.register_kinds = [] { return 1; };
  return link;
}

// Each test runs in its own empty directory, so that no synthvol.txt is found unless it writes one.
void SynthTest::SetUp() {
  old_dir_ = std::filesystem::current_path().string();
  char pattern[] = "/tmp/korvan-synth-XXXXXX";
  // mkdtemp writes the final name over the X's, so pattern has to be a writable array and is read
  // only afterwards.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
  std::filesystem::current_path(dir_);
  klatt_reset();
  klatt_set_sound_link(callback_only_link());
  capture() = Capture{};
}

void SynthTest::TearDown() {
  klatt_reset();
  // The process leaves the directory before it is deleted, so later relative paths still resolve.
  std::filesystem::current_path(old_dir_);
  std::filesystem::remove_all(dir_);
}

KlattConfig SynthTest::callback_config(float sr) const {
  KlattConfig c;
  c.sr = sr;
  c.sample_bits = 16;
  c.output_mode = OutputMode::callback;
  c.sample_callback = capture_block;
  return c;
}

void SynthTest::open(const KlattConfig& config) {
  klatt_configure(config);
  // A failed ASSERT returns from this helper only, and the calling test goes on.
  ASSERT_EQ(klatt_open(), 1);
}

std::vector<std::int32_t> SynthTest::render(const KlattFrame& fr, int frames) {
  const std::size_t start = capture().samples.size();
  // EXPECT is used because ASSERT can't stand in a function that returns a value.
  for (int i = 0; i < frames; ++i) EXPECT_EQ(klatt_synthesize_frame(fr), 1);
  return {capture().samples.begin() + static_cast<std::ptrdiff_t>(start), capture().samples.end()};
}

double goertzel(const std::vector<std::int32_t>& x, double f, double sr) {
  const double w = 2.0 * std::numbers::pi * f / sr;
  const double k = 2.0 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (const std::int32_t v : x) {
    const double s = v + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // The power is not divided by the length, so compare only signals of equal length.
  return s1 * s1 + s2 * s2 - k * s1 * s2;
}

int autocorrelation_period(const std::vector<std::int32_t>& x, int min_lag, int max_lag) {
  int best = 0;
  double best_r = -1e300;
  for (int lag = min_lag; lag <= max_lag; ++lag) {
    double r = 0;
    for (std::size_t i = static_cast<std::size_t>(lag); i < x.size(); ++i) {
      r += static_cast<double>(x[i]) * x[i - static_cast<std::size_t>(lag)];
    }
    // Dividing by the number of products keeps long lags, which have fewer, comparable. x must be
    // longer than max_lag, or this divides by zero.
    r /= static_cast<double>(x.size() - static_cast<std::size_t>(lag));
    if (r > best_r) {
      best_r = r;
      best = lag;
    }
  }
  return best;
}

double strongest_harmonic(const std::vector<std::int32_t>& x, double f0, double lo, double hi,
                          double sr) {
  double best_f = 0, best_p = -1;
  // Starts at the first multiple not below lo: 400 with f0 100 gives k = 4. With no harmonic in
  // range the result is 0.
  for (int k = static_cast<int>(std::ceil(lo / f0)); k * f0 <= hi; ++k) {
    const double f = k * f0;
    const double p = goertzel(x, f, sr);
    if (p > best_p) {
      best_p = p;
      best_f = f;
    }
  }
  return best_f;
}

double high_to_low(const std::vector<std::int32_t>& x, double f0, double split, double sr) {
  double low = 0, high = 0;
  // A harmonic exactly on the split counts as high.
  for (int k = 1; k * f0 < sr / 2; ++k) (k * f0 < split ? low : high) += goertzel(x, k * f0, sr);
  return high / low;
}

}  // namespace korvan::test
