// The open and closed phases of the glottis within one frame, as the voicing source made them.
// The noise sources are gated by them and the first formant switches coefficients on them.
#pragma once

#include <array>
#include <cstdint>

namespace korvan {

struct GlottalPhase {
  std::int16_t open = 0;  // 1 open, 0 closed
  std::int16_t count = 0;
};

struct GlottalPhaseList {
  static constexpr int kCapacity = 10;

  std::array<GlottalPhase, kCapacity> entries{};
  std::int16_t count = 0;
  std::int16_t walk = 0;

  void clear() { count = walk = 0; }
  // Only the first ten phases of a frame are kept; a phase without samples takes no place.
  void record(bool open, int samples) {
    if (samples <= 0 || count >= kCapacity) return;
    entries[count++] = {static_cast<std::int16_t>(open ? 1 : 0),
                        static_cast<std::int16_t>(samples)};
  }
  // Whether the last recorded phase is open; samples beyond the recorded phases count as part
  // of it. An empty list counts as open.
  bool last_open() const { return count == 0 || entries[count - 1].open != 0; }
};

}  // namespace korvan
