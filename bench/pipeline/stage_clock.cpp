// Each stage entry is a plain function pointer, so the timed entry is a function template over
// the entry's place in the table: timed<&Stages::pronounce_words> runs the saved original.
// A stage that runs another (a word's acoustics run the nucleus parameters) is charged only its
// own time: the clock keeps a stack of the stages running and hands each finished stage's time
// back to the one below it.
#include "stage_clock.h"

#include "engine/stages.h"

namespace korvan::bench {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

constexpr int kMaxDepth = 16;

struct StageClock {
  Stages original;
  PhaseTimes times;
  nanoseconds inner[kMaxDepth]{};  // time of the stages run by each running stage
  int depth = 0;
};

StageClock the_clock;

template <auto Entry>
struct Timed;

template <class R, class... A, R (*Stages::*Entry)(A...)>
struct Timed<Entry> {
  static Phase phase;
  static R run(A... args) {
    StageClock& c = the_clock;
    const int level = c.depth++;
    if (level < kMaxDepth) c.inner[level] = nanoseconds{0};
    const Clock::time_point start = Clock::now();
    const R r = (c.original.*Entry)(args...);
    const nanoseconds took = Clock::now() - start;
    --c.depth;
    if (level < kMaxDepth) {
      c.times.spent[static_cast<int>(phase)] += took - c.inner[level];
      if (level > 0) c.inner[level - 1] += took;
    }
    return r;
  }
};

template <class R, class... A, R (*Stages::*Entry)(A...)>
Phase Timed<Entry>::phase = Phase::other;

template <auto Entry>
void timed(Phase p) {
  if (the_clock.original.*Entry == nullptr) return;
  Timed<Entry>::phase = p;
  stages().*Entry = &Timed<Entry>::run;
}

}  // namespace

std::string_view phase_name(Phase p) {
  constexpr std::string_view names[kPhaseCount] = {
      "normalisation", "words", "durations", "intonation", "acoustics", "synthesis", "other"};
  return names[static_cast<int>(p)];
}

void time_stages() {
  the_clock.original = stages();
  timed<&Stages::normalize_input>(Phase::normalisation);
  timed<&Stages::make_word_tokens>(Phase::normalisation);
  timed<&Stages::reset_sentence>(Phase::normalisation);
  timed<&Stages::letter_runs>(Phase::normalisation);
  timed<&Stages::pronounce_words>(Phase::words);
  timed<&Stages::cross_word_rules>(Phase::words);
  timed<&Stages::assign_durations>(Phase::durations);
  timed<&Stages::consonant_durations>(Phase::durations);
  timed<&Stages::acoustic_nuclei>(Phase::durations);
  timed<&Stages::nucleus_durations>(Phase::durations);
  timed<&Stages::phrase_intonation>(Phase::intonation);
  timed<&Stages::phrase_intonation_all>(Phase::intonation);
  timed<&Stages::consonant_targets_pass>(Phase::acoustics);
  timed<&Stages::nucleus_parameters>(Phase::acoustics);
  timed<&Stages::voice_source_tracks>(Phase::acoustics);
  timed<&Stages::default_tracks>(Phase::acoustics);
  timed<&Stages::speaker_scaling>(Phase::acoustics);
  timed<&Stages::formant_scaling>(Phase::acoustics);
  timed<&Stages::parameter_limits>(Phase::acoustics);
  timed<&Stages::reset_param_streams>(Phase::acoustics);
  timed<&Stages::estimate_word_durations>(Phase::acoustics);
  timed<&Stages::set_synth_settings>(Phase::synthesis);
  timed<&Stages::run_synthesizer>(Phase::synthesis);
  timed<&Stages::synthesize_chunks>(Phase::synthesis);
}

PhaseTimes take_phase_times() {
  const PhaseTimes t = the_clock.times;
  the_clock.times = {};
  return t;
}

}  // namespace korvan::bench
