// The three ways an edit names its span, on the machine's LEFT and RIGHT.
#pragma once

#include "tessel/core/schema.h"
#include "tessel/machine/timepoint.h"

namespace korvan {

// LEFT..RIGHT resolved and defined in s. True when formed.
bool form_two_point(Stream s, RangeMode mode);
// A new mark in s immediately left of RIGHT becomes LEFT (projected beside RIGHT in every
// stream RIGHT is in when mode is nonzero). True when formed.
bool form_before_right(Stream s, RangeMode mode);
// A new mark in s immediately right of LEFT becomes RIGHT.
bool form_after_left(Stream s, RangeMode mode);

}  // namespace korvan
