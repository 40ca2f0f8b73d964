// The sample rates a CSL file may record: 2500 to 51200 Hz in steps of 25, and 2560, 5120, 8192,
// 10240 and 20480 Hz.
#pragma once

#include <cstdint>

namespace korvan {

bool csl_valid_rate(std::int32_t rate);

// A valid rate unchanged; 0 becomes 12500; any other the next rate above it among the common ones
// (11010 becomes 12500), or 50000 when none is above it.
std::int32_t csl_round_rate(std::int32_t rate);

}  // namespace korvan
