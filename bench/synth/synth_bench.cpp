// The whole synthesizer on steady voiced frames, beside the least any formant synthesizer must
// do per sample: five resonators and the tilt low-pass fused in one loop. The synthesizer adds
// the voicing source, the first formant's phase handling, the volume and the output, and should
// cost no more than 2.5 times the bare loop. Both report how many times faster than real time
// they run at 11025 Hz; the ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "synth/filter_equation.h"
#include "synth/klatt.h"

namespace korvan {
namespace {

constexpr int kRate = 11025;
constexpr int kFrame = 55;  // 5 ms

KlattFrame voiced_frame() {
  KlattFrame fr;
  const std::pair<Param, float> values[] = {
      {Param::ui, 5},    {Param::f0, 1200}, {Param::av, 60},   {Param::oq, 50},   {Param::tl, 10},
      {Param::f1, 500},  {Param::b1, 60},   {Param::f2, 1500}, {Param::b2, 90},   {Param::f3, 2500},
      {Param::b3, 150},  {Param::f4, 3250}, {Param::b4, 200},  {Param::f5, 3700}, {Param::b5, 200},
      {Param::fnp, 280}, {Param::bnp, 90},  {Param::fnz, 280}, {Param::bnz, 90},  {Param::ftp, 250},
      {Param::btp, 90},  {Param::ftz, 250}, {Param::btz, 90},  {Param::b1f, 80},  {Param::b2f, 200},
      {Param::b3f, 350}, {Param::b4f, 500}, {Param::b5f, 800}};
  for (const auto& [p, v] : values) fr[p] = v;
  return fr;
}

std::int16_t discard(const SampleBlock& block) {
  benchmark::DoNotOptimize(block.samples[block.count - 1]);
  return 1;
}

void set_realtime(benchmark::State& state) {
  const double samples = static_cast<double>(state.iterations()) * kFrame;
  state.counters["x_realtime"] = benchmark::Counter(samples / kRate, benchmark::Counter::kIsRate);
}

void BM_Synthesizer(benchmark::State& state) {
  klatt_reset();
  KlattSoundLink link;
  link.register_kinds = [] { return 1; };
  klatt_set_sound_link(link);
  KlattConfig config;
  config.sr = kRate;
  config.sample_bits = 16;
  config.output_mode = OutputMode::callback;
  config.sample_callback = discard;
  klatt_configure(config);
  if (klatt_open() != 1) state.SkipWithError("cannot open the synthesizer");
  const KlattFrame fr = voiced_frame();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    klatt_synthesize_frame(fr);
  }
  set_realtime(state);
  klatt_reset();
}
BENCHMARK(BM_Synthesizer);

struct Section {
  Coefficients k;
  std::int32_t y1 = 0, y2 = 0;
};

// y = (A·x + B·y1 + C·y2) / 4096 in wrapping 32-bit arithmetic, as plainly as it can be written.
inline std::int32_t resonate(Section& r, std::int32_t x) {
  const std::uint32_t sum = static_cast<std::uint32_t>(r.k.a) * static_cast<std::uint32_t>(x) +
                            static_cast<std::uint32_t>(r.k.b) * static_cast<std::uint32_t>(r.y1) +
                            static_cast<std::uint32_t>(r.k.c) * static_cast<std::uint32_t>(r.y2);
  const std::int32_t y = static_cast<std::int32_t>(sum) / 4096;
  r.y2 = r.y1;
  r.y1 = y;
  return y;
}

// Tilt, F5, F4, F3, F2 and F1 in one pass over the frame.
void fused(const std::int32_t* in, std::int32_t* out, int n, Section (&s)[6]) {
  for (int i = 0; i < n; ++i) {
    std::int32_t x = in[i];
    for (Section& r : s) x = resonate(r, x);
    out[i] = x;
  }
}

void BM_FusedFormantLoop(benchmark::State& state) {
  const double pi_over_sr = std::numbers::pi / kRate;
  Section s[6];
  s[0].k = {1637, 3457, -985};  // tilt of 10 dB
  const double formants[5][2] = {{3700, 200}, {3250, 200}, {2500, 150}, {1500, 90}, {500, 60}};
  for (int j = 0; j < 5; ++j) {
    s[j + 1].k = resonator_coefficients(formants[j][0], formants[j][1], pi_over_sr);
  }
  // A glottal pulse train at 120 Hz as the input.
  std::vector<std::int32_t> source(kFrame * 64);
  for (std::size_t i = 0; i < source.size(); ++i) {
    const double n = std::fmod(static_cast<double>(i), 91.875);
    source[i] = n < 46 ? static_cast<std::int32_t>(n * (200 - n * 6.5)) : 0;
  }
  std::vector<std::int32_t> out(kFrame);
  std::size_t at = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    fused(source.data() + at, out.data(), kFrame, s);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    at = (at + kFrame) % source.size();
  }
  set_realtime(state);
}
BENCHMARK(BM_FusedFormantLoop);

// Prints the cost of the synthesizer in units of the bare loop.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "mean") continue;
      per_frame_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto whole = per_frame_.find("BM_Synthesizer");
    const auto bare = per_frame_.find("BM_FusedFormantLoop");
    if (whole == per_frame_.end() || bare == per_frame_.end() || bare->second <= 0) return;
    std::printf("synthesizer / fused loop: %.2f (limit 2.5)\n", whole->second / bare->second);
  }

 private:
  std::map<std::string, double> per_frame_;
};

}  // namespace
}  // namespace korvan

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  korvan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
