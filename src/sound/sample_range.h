// Moving samples from one SampleRange into another.
//
// The ranges are related by the integer ratio of their maxima: {0, 32767} to {128, 127} divides by
// 32767 / 127 = 258 and adds 128, so 32767 becomes 255; the reverse multiplies by 258. A result
// outside the target range saturates at its bounds (zero - max - 1 to zero + max), so a sample
// above 32767 never wraps around in a 16-bit file.
#pragma once

#include <cstdint>

#include "sound/sound_device.h"

namespace korvan {

// The smallest and largest value a range holds: -32768 and 32767 for {0, 32767}. A max below 0
// counts as 0.
constexpr std::int64_t range_low(SampleRange r) {
  return std::int64_t{r.zero} - (r.max > 0 ? r.max : 0) - 1;
}
constexpr std::int64_t range_high(SampleRange r) {
  return std::int64_t{r.zero} + (r.max > 0 ? r.max : 0);
}

// The range of PCM samples that are unsigned at 8 bits and signed at 16, as in WAVE files and on
// the waveform output: {128, 127} for 8 bits, {0, 32767} for 16.
constexpr SampleRange pcm_range(int bits) {
  return bits == 8 ? SampleRange{128, 127} : SampleRange{0, 32767};
}

// Clamps s into range r.
std::int32_t saturate(SampleRange r, std::int64_t s);

// Maps s from range from into range to by the integer ratio of the maxima; saturates. A range
// whose max is not above 0 has no ratio: s is then only moved from one zero to the other.
std::int32_t convertSampleRange(SampleRange from, SampleRange to, std::int32_t s);

// What a device stores for s given in range from: converted when the ranges differ, saturated in
// either case.
inline std::int32_t to_device_range(SampleRange from, SampleRange to, std::int32_t s) {
  return from == to ? saturate(to, s) : convertSampleRange(from, to, s);
}

}  // namespace korvan
