#include "sound/sample_range.h"

#include <algorithm>

namespace korvan {

std::int32_t saturate(SampleRange r, std::int64_t s) {
  return static_cast<std::int32_t>(std::clamp(s, range_low(r), range_high(r)));
}

// Wide arithmetic keeps a hostile range (a file's recorded peak of 1) from overflowing before the
// result saturates.
std::int32_t convertSampleRange(SampleRange from, SampleRange to, std::int32_t s) {
  const std::int64_t offset = std::int64_t{s} - from.zero;
  if (from.max == to.max || from.max <= 0 || to.max <= 0) return saturate(to, offset + to.zero);
  if (from.max < to.max) return saturate(to, (to.max / from.max) * offset + to.zero);
  return saturate(to, offset / (from.max / to.max) + to.zero);
}

}  // namespace korvan
