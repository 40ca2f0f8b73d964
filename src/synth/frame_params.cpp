/*
 * Names the frame values, gives their defaults and finds the tessel streams that drive them. One
 * index ties it all together: position p means the same parameter in the names, the defaults, a
 * frame and the stream map. The map is filled during the driver's set-up and then read at each
 * frame.
 */
#include "synth/frame_params.h"

#include "sound/registry.h"
#include "tessel/core/schema.h"
#include "tessel/io/error.h"

namespace korvan {

// The order must match Param, because streams are matched and traces labelled by position alone.
const std::array<const char*, kParamNameCount> kParamNames = {
    "ui",  "f0",  "av",  "oq",  "tl",  "fl",  "di",  "ah",  "af",  "f1",  "b1",  "df1", "db1",
    "f2",  "b2",  "f3",  "b3",  "f4",  "b4",  "f5",  "b5",  "f6",  "b6",  "f7",  "b7",  "f8",
    "b8",  "fnp", "bnp", "fnz", "bnz", "ftp", "btp", "ftz", "btz", "a1f", "a2f", "a3f", "a4f",
    "a5f", "a6f", "a7f", "a8f", "ab",  "b1f", "b2f", "b3f", "b4f", "b5f", "b6f", "b7f", "b8f",
    "anv", "a1v", "a2v", "a3v", "a4v", "a5v", "a6v", "a7v", "a8v", "atv", "ms"};

// Values are in the frame's units: 1000 at index 1 is an f0 of 100 Hz.
const std::array<ParamDefault, kFrameValues + 1> kParamDefaults = {{
    {0, 5},     {1, 1000},  {2, 60},
    {3, 50},    {4, 0},     {5, 0},
    {6, 0},     {7, 0},     {8, 0},
    {9, 500},   {10, 60},   {11, 0},
    {12, 0},    {13, 1500}, {14, 90},
    {15, 2500}, {16, 150},  {17, 3250},
    {18, 200},  {19, 3700}, {20, 200},
    {21, 5000}, {22, 500},  {23, 6300},
    {24, 500},  {25, 7500}, {26, 600},
    {27, 280},  {28, 90},   {29, 280},
    {30, 90},   {31, 250},  {32, 90},
    {33, 250},  {34, 90},   {35, 0},
    {36, 0},    {37, 0},    {38, 0},
    {39, 0},    {40, 0},    {41, 0},
    {42, 0},    {43, 0},    {44, 80},
    {45, 200},  {46, 350},  {47, 500},
    {48, 800},  {49, 1000}, {50, 1500},
    {51, 1500}, {52, 0},    {53, 0},
    {54, 0},    {55, 0},    {56, 0},
    {57, 0},    {58, 0},    {59, 0},
    {60, 0},    {61, 0},    {static_cast<std::int16_t>(kParamNameCount), 0},
}};

KlattFrame default_klatt_frame() {
  KlattFrame frame;  // zeroed
  for (const ParamDefault& d : kParamDefaults) {
    if (d.index >= static_cast<std::int16_t>(kFrameValues)) break;
    frame.values[static_cast<std::size_t>(d.index)] = d.value;
  }
  return frame;
}

int map_param_streams(ParamStreamMap& map) {
  map.fill(kNoParamStream);
  for (int s = 0; s < kStreamCount; ++s) {
    const Stream stream = stream_at(s);
    const char* name = get_stream_name(stream);
    for (std::size_t p = 0; p < kFrameValues; ++p) {
      // A later match overwrites an earlier one: if streams 3 and 7 both carry the name f1 and
      // hold numbers, 7 feeds it.
      if (equal_ignoring_case(kParamNames[p], name) && is_name_valued_field(stream, 0) == 0) {
        map[p] = static_cast<std::int8_t>(s);
      }
    }
    if (equal_ignoring_case(kParamNames[kFrameValues], name) && is_time_stream(stream) != 0) {
      map[kFrameValues] = static_cast<std::int8_t>(s);
    }
  }
  // Only the time stream is required, since frame times are measured in it; a parameter without a
  // stream takes its value from the caller's frame.
  if (map[kFrameValues] == kNoParamStream) {
    return report_error("Synthesize", "Can't find a time stream named 'ms'");
  }
  return 1;
}

}  // namespace korvan
