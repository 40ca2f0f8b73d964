// Track utilities of the default-tracks family that the pipeline does not call: they tidy or
// rescale the whole tessel, for tools and experiments. Each is kDone unless stated.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// Replaces each run of adjacent tokens of one value by a single token, in the source, noise,
// formant and bandwidth streams, from tessel_start on.
int merge_equal_values();
// Every defined `Ms` token from..to := trunc(its duration x factor).
int scale_defined_durations(double factor, SyncMark* from, SyncMark* to);
// n := |n|.
int abs_value(int* n);

}  // namespace korvan
