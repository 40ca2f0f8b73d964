// The frame driver's parameter tables: the names and defaults of the 62 frame values, and which
// tessel stream feeds each of them.
#pragma once

#include <array>
#include <cstdint>

#include "synth/klatt_frame.h"

namespace korvan {

// The 62 parameter names in frame order, then "ms", the name of the time stream.
inline constexpr std::size_t kParamNameCount = kFrameValues + 1;
extern const std::array<const char*, kParamNameCount> kParamNames;

struct ParamDefault {
  std::int16_t index;  // 0-based; kParamNameCount ends the table
  std::int16_t value;
};
// One pair per frame value in index order, then the end pair.
extern const std::array<ParamDefault, kFrameValues + 1> kParamDefaults;

// Every value zero, then each default stored.
KlattFrame default_klatt_frame();

// The stream number that feeds each frame value, kNoParamStream for none; the last entry is the
// time stream.
inline constexpr std::int8_t kNoParamStream = -10;
using ParamStreamMap = std::array<std::int8_t, kParamNameCount>;

// For each parameter the last stream whose name matches its own (ASCII case ignored) and whose
// value is a number, and as the last entry the time stream named "ms". Reports and returns 0
// when there is no such time stream.
int map_param_streams(ParamStreamMap& map);

}  // namespace korvan
