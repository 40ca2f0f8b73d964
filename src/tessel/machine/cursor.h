// The scan cursor, boundary streams and pattern matching.
//
// A pattern moves the cursor along one stream at a time. Every step may be guarded by the
// running procedure's boundary streams: a guarded step never leaves a mark defined in a boundary
// stream, and a mark carrying a stream's boundary bit stops scans in other streams unless the
// scan has just switched into that stream there. The first step of a fresh scan is not guarded,
// so a scan may leave its own start mark.
//
// Literals come as spans of bytes: value bytes for enumerated values; ints and shorts as 2-byte
// big-endian sign and magnitude (0x80 0x05 is -5); floats as a length byte and that many bytes
// of decimal text each; a typed list starts with a type byte (literals.h).
//
// Results: 0 when the test holds, 1 when it fails. Operations that bind with retry push a retry
// point at L and save the cursor: when the rest of the pattern fails, backtracking moves the
// cursor on by one sync mark and resumes at L, which repeats the operation there.
#pragma once

#include <cstdint>
#include <span>

#include "tessel/core/schema.h"
#include "tessel/machine/timepoint.h"
#include "tessel/machine/variables.h"

namespace korvan {

using Bytes = std::span<const std::uint8_t>;
using StreamList = std::span<const Stream>;

// The cursor := no mark, stream 0, rightwards, fresh.
void cursor_reset();
// One step along the cursor's stream and direction. 1 when it moved, 0 at the end, at a token it
// may not cross, or at a boundary (when guarded).
int cursor_step(bool cross_token, bool guarded);
// Steps over marks linked straight to each other: 1 when target is reached or a token is next.
int cursor_step_to(const SyncMark* target, bool guarded);
// The same without a target: 1 when a token comes next, 0 at the end or a boundary.
int cursor_skip_empty(bool guarded);
// Over the empty marks and one token, onto the mark behind it; 1, or 0.
int cursor_step_token(bool guarded);

// Boundary streams of the running procedure, in the order given.
void set_boundary_streams(StreamList streams);
void mark_boundary(Stream s);
void clear_boundary_mark(Stream s);

// Starting a scan at LEFT's sync mark in s (LEFT evaluated as a test sync-mark expression).
int scan_left(Stream s);
int scan_right(Stream s);
int scan_left_checked(Stream s);  // not fresh: the first step is guarded too
int scan_right_checked(Stream s);

int step_over_sync();
int match_token();
int match_names(Stream s, Bytes names);
int match_ints(Stream s, Bytes bytes);
int match_shorts(Stream s, Bytes bytes);
int match_floats(Stream s, Bytes items);
int match_typed(Stream s, Bytes list);
// Holds when the first byte of field f of the next token equals c (cursor not moved).
int test_field(Stream s, int f, std::uint8_t c);
int match_at_left();
int match_ptr_here(PointerVar* v);
int switch_stream(std::int32_t label, Stream s);
int seek_shared_sync(std::int32_t label, StreamList streams);
// With an empty list: every stream other than the cursor's that is no boundary stream.
int seek_marked_sync(std::int32_t label, StreamList streams);
int bind_ptr(std::int32_t label, PointerVar* v);
int bind_token(TokenVar* v);
int bind_at_left_retry(std::int32_t label);

// The retry of a RetryPoint during backtracking: one guarded step to the adjacent sync mark.
int retry_step();

}  // namespace korvan
