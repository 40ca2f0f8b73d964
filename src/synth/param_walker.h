// Reading the parameter tracks of a span at increasing times.
//
// In a parameter stream, tokens alternate with runs of sync marks (marks with no token between
// them in that stream). Tokens are plateaus of constant value; neighbouring tokens of equal
// value form one plateau. A run whose marks with a time lie at different times is a ramp, along
// which the value moves linearly from the token before the run to the token after it; a change
// of value across a run of no duration is a step. For example, with
//   Ms: @1 10 @2 20 @3 30 @4 | F1: 300 @2 @3 500
// F1 reads 300 up to 10 ms after @1, 400 at 20 ms, and 500 from 30 ms on.
//
// Each stream has a cursor holding the segment (plateau or ramp) that covered the last time asked
// for; as times only increase within a span, each stream is walked once from left to right.
#pragma once

#include <cstdint>
#include <vector>

#include "tessel/core/tessel.h"

namespace korvan {

struct ParamCursor {
  SyncMark* left = nullptr;  // the segment's left point; null before the first use
  std::int32_t start = 0;    // ms from the span's left mark, may be negative
  std::int16_t left_value = 0;
  SyncMark* right = nullptr;  // the segment's right point
  std::int32_t end = 0;
  std::int16_t right_value = 0;
  std::int16_t current_value = 0;  // the value in force at the left point
  std::int32_t length = 0;         // ms
  std::int32_t change = 0;         // right value less left value
};

struct ParamWalker {
  std::vector<ParamCursor> cursors;  // one per stream of the tessel
  Stream time_stream = Stream::Ms;
  SyncMark* span_left = nullptr;
  std::int32_t span_ms = 0;
};

// A walker for the span that starts at left and lasts span_ms in time stream ts; 0 when memory
// fails.
int param_walker_init(ParamWalker& walker, Stream ts, SyncMark* left, std::int32_t span_ms);

// The value of s's track at t ms from the span's left mark. On a malformed track the error is
// reported, *failed is set and the value is that of the segment reached so far.
std::int16_t param_value_at(ParamWalker& walker, Stream s, std::int32_t t, bool* failed);

// The sum of the durations of the tokens of time stream ts from left to right. Reports "Pointers
// out of order" and gives 0 when right does not follow left there.
std::int32_t range_duration_ms(SyncMark* left, SyncMark* right, Stream ts);

// Field 0 of a token of a number-valued stream (kGapInt for GAP).
std::int16_t token_int_value(const Token* token, Stream s);

}  // namespace korvan
