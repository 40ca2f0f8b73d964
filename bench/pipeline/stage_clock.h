// Times the pipeline's stages: every entry of the stage table is replaced by one that runs the
// original and adds the time it took, less the time of any stage it runs itself, to its phase.
#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace korvan::bench {

// The pipeline's phases, in its order; `other` is what runs outside any stage (reading the
// input, finding the groups, clearing the sentence).
enum class Phase { normalisation, words, durations, intonation, acoustics, synthesis, other };
inline constexpr int kPhaseCount = 7;

std::string_view phase_name(Phase p);

struct PhaseTimes {
  std::array<std::chrono::nanoseconds, kPhaseCount> spent{};
};

// Replaces the engine's stage table by timed entries (after the engine has started).
void time_stages();
// What the stages have spent since the last call, and starts counting afresh.
PhaseTimes take_phase_times();

}  // namespace korvan::bench
