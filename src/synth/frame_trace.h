// The frame trace: a text file with the synthesizer's settings and every frame's 62 values.
//
//   /*                      the settings, when a device is opened
//   	st=1.000000 ...
//   */
//   format {                at the start of every span: the parameter names
//   	ui ...
//   }
//   5 1000 60 ...           one line per frame, each value truncated to a whole number
#pragma once

#include <cstdio>

#include "synth/klatt_config.h"
#include "synth/klatt_frame.h"

namespace korvan {

void trace_settings(std::FILE* f, const KlattConfig& config);
void trace_format(std::FILE* f);
void trace_frame(std::FILE* f, const KlattFrame& frame);

}  // namespace korvan
