// The engine on a paragraph, played on an output that plays nothing (null_output.h):
//   Paragraph   each phase's share of the time (stage_clock.h), as counters in percent;
//   FirstBuffer the time from a processing call to the first buffer the output receives, less
//               the time spent opening it (at most 10 ms is the aim);
//   Flush       the time from a flush posted while the call plays to the call's return, with the
//               output reset (at most 50 ms).
// The engine starts once, in a directory of its own beside a copy of the dictionary file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/start_rules.h"
#include "null_output.h"
#include "platform/message_queue.h"
#include "sound/wave_device.h"
#include "stage_clock.h"

namespace korvan::bench {
namespace {

constexpr const char* kParagraph =
    "The old mill stood at the edge of the village, where the river bent twice before it ran "
    "under the bridge. For more than a hundred years its wheel had turned through every season, "
    "grinding the wheat that the farmers brought down from the hills. Nobody remembered who had "
    "built it, but everyone agreed that it was the finest building for miles around. In the "
    "spring of the year the floods came, the water rose higher than it had ever risen, and the "
    "wheel broke loose. The miller's daughter, who was seventeen, ran along the bank calling for "
    "help. By evening half the village had come to pull it back, and they did.";

// What the benchmarks share: the output outlives every device the engine opens.
struct BenchState {
  NullOutput output;
  Clock::time_point flush_posted{};
};

BenchState the_state;

NullOutput& output() { return the_state.output; }

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int speak(const char* text) { return engine_process(text, process_remaining, true); }

void Paragraph(benchmark::State& state) {
  take_phase_times();
  Clock::duration total{};
  for (auto _ : state) {
    output().clear();
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(speak(kParagraph));
    total += Clock::now() - start;
  }
  const PhaseTimes t = take_phase_times();
  Clock::duration staged{};
  for (int p = 0; p + 1 < kPhaseCount; ++p) {
    staged += t.spent[p];
    state.counters[std::string(phase_name(static_cast<Phase>(p))) + "_%"] =
        100.0 * ms(t.spent[p]) / ms(total);
  }
  state.counters["other_%"] = 100.0 * ms(total - staged) / ms(total);
}

void FirstBuffer(benchmark::State& state) {
  for (auto _ : state) {
    output().clear();
    const Clock::time_point start = Clock::now();
    speak(kParagraph);
    if (output().writes == 0) {
      state.SkipWithError("nothing reached the output");
      break;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(output().first_write - start - output().opening).count());
  }
}

void post_flush() {
  the_state.flush_posted = Clock::now();
  platform::post_message([](void*) { engine_flush(1); }, nullptr);
}

void Flush(benchmark::State& state) {
  for (auto _ : state) {
    output().clear();
    output().callback_at = 3;
    output().callback = post_flush;
    speak(kParagraph);
    const Clock::time_point returned = Clock::now();
    const bool reset = output().resets > 0;
    const bool flushed = output().writes >= 3;
    engine_flush(0);
    if (!flushed || !reset) {
      state.SkipWithError(flushed ? "the output was not reset" : "the call ended before the flush");
      break;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(returned - the_state.flush_posted).count());
  }
}

BENCHMARK(Paragraph)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstBuffer)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Flush)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fresh directory holding the dictionary file, made the current one.
bool enter_work_dir() {
  char name[] = "/tmp/korvan-bench-XXXXXX";
  if (mkdtemp(name) == nullptr) return false;
  std::error_code error;
  std::filesystem::copy_file(KORVAN_DICTIONARY_FILE, std::filesystem::path(name) / "korvan16.lxd",
                             error);
  return !error && chdir(name) == 0;
}

}  // namespace
}  // namespace korvan::bench

int main(int argc, char** argv) {
  using namespace korvan;
  benchmark::Initialize(&argc, argv);
  if (!bench::enter_work_dir()) {
    std::fprintf(stderr, "cannot make a working directory with the dictionary file\n");
    return 1;
  }
  use_wave_output(&bench::output());
  if (engine_start() != 0) {
    std::fprintf(stderr, "the engine did not start\n");
    return 1;
  }
  bench::time_stages();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine_end();
  use_wave_output(nullptr);
  return 0;
}
