/*
 * Decides which sample rates stand as they are and moves the others to a common rate by a search
 * in a sorted table.
 */
#include "sound/csl_rate.h"

#include <algorithm>
#include <array>

namespace korvan {
namespace {

// None of these is a multiple of 25, so the step test in csl_valid_rate misses them.
constexpr std::array<std::int32_t, 5> kBinaryRates = {2560, 5120, 8192, 10240, 20480};
constexpr std::array<std::int32_t, 15> kCommonRates = {2500,  3125,  3200,  5000,  6250,
                                                       6400,  8000,  10000, 12500, 12800,
                                                       16000, 20000, 25000, 40000, 50000};

}  // namespace

bool csl_valid_rate(std::int32_t rate) {
  if (rate >= 2500 && rate <= 51200 && rate % 25 == 0) return true;
  return std::find(kBinaryRates.begin(), kBinaryRates.end(), rate) != kBinaryRates.end();
}

std::int32_t csl_round_rate(std::int32_t rate) {
  if (csl_valid_rate(rate)) return rate;
  if (rate == 0) return 12500;
  // upper_bound needs kCommonRates in ascending order. A negative rate gives 2500, and 60000 comes
  // down to 50000.
  const auto* above = std::upper_bound(kCommonRates.begin(), kCommonRates.end(), rate);
  return above != kCommonRates.end() ? *above : kCommonRates.back();
}

}  // namespace korvan
