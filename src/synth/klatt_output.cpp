/*
 * Scales a frame's mixed samples by an integer volume, keeps a running peak in the state and
 * passes the result to a sound device or a callback. The volume has to be read before the first
 * block is scaled, and scaling comes before writing, because the write widens its range by the
 * peak.
 */
#include "synth/klatt_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "synth/fixed_point.h"

namespace korvan {

void klatt_read_volume(KlattState& s) {
  double v = 1.0;
  if (std::FILE* f = std::fopen("synthvol.txt", "r")) {
    if (std::fscanf(f, "%lf", &v) != 1 || !std::isfinite(v)) v = 1.0;
    std::fclose(f);
  }
  // 1.5 selects percent mode and is stored as 150, while 2 stays a plain factor of 2.
  s.volume_percent = v != std::trunc(v);
  const double volume = s.volume_percent ? v * 100.0 : std::clamp(v, -16.0, 16.0);
  s.volume = trunc16(volume);
  // In percent mode 0.004 becomes 0.4, is cut to 0 and ends up here as 1 percent.
  if (s.volume == 0) s.volume = 1;
}

void klatt_apply_volume(KlattState& s, int n) {
  const std::int32_t* in = s.main.data();
  std::int32_t* out = s.out.data();
  const std::int32_t v = s.volume;
  // In percent mode 1 and 2 are percentages too, not factors.
  if (s.volume_percent) {
    // Multiplying before dividing keeps small samples: 50 · 3 / 100 is 1, while 3 / 100 first
    // would give 0.
    for (int i = 0; i < n; ++i) out[i] = wrap_mul(v, in[i]) / 100;
  } else if (v == 1) {
    std::copy(in, in + n, out);
  } else {
    for (int i = 0; i < n; ++i) out[i] = wrap_mul(v, in[i]);
  }
  // Magnitudes as unsigned, so that the most negative sample has one.
  std::uint32_t peak = static_cast<std::uint32_t>(s.peak);
  for (int i = 0; i < n; ++i) {
    const std::uint32_t u = static_cast<std::uint32_t>(out[i]);
    peak = std::max(peak, out[i] < 0 ? 0u - u : u);
  }
  // The magnitude of INT32_MIN is one more than an int32 can hold, so the peak stops at INT32_MAX.
  s.peak = static_cast<std::int32_t>(std::min<std::uint32_t>(peak, INT32_MAX));
}

int klatt_write_block(KlattState& s, int n) {
  // Raised but not lowered here, so a quiet block after a loud one keeps the wider range.
  s.range_top = std::max(s.range_top, s.peak);
  const auto count = static_cast<std::int16_t>(n);
  switch (s.config.output_mode) {
    case OutputMode::own_device:
    case OutputMode::caller_device: {
      SoundDevice* dev =
          s.config.output_mode == OutputMode::own_device ? s.own_device : s.config.device;
      if (dev == nullptr || s.link.write == nullptr) return 0;
      return s.link.write(dev, 0, s.range_top, s.out.data(), count) != 0 ? 1 : 0;
    }
    case OutputMode::callback:
      if (s.config.sample_callback == nullptr) return 0;
      return s.config.sample_callback(SampleBlock{count, s.out.data()}) != 0 ? 1 : 0;
  }
  return 0;
}

}  // namespace korvan
