// Reading a time stream: the durations of its tokens and the links of its marks.
//
// A time stream is a stream whose tokens carry durations in milliseconds in field 0 (in this
// schema only `Ms`). There are no absolute times: a place is a sync mark plus an offset, and
// distances are sums of the durations walked between marks. A single token's duration is 16
// bits wide, as stored; every sum of durations is 32 bits wide.
#pragma once

#include <cstdint>
#include <cstring>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

// The duration of a token of stream ts; kGapInt when it is undefined or ts holds no int16 value.
inline std::int16_t token_duration(const Token* t, Stream ts) {
  const StreamDescriptor& d = stream_descriptor(ts);
  if (d.fields[0].type != FieldType::int16) return kGapInt;
  std::int16_t value;
  std::memcpy(&value, token_data(t) + d.fields[0].offset, sizeof value);
  return value;
}

}  // namespace korvan
