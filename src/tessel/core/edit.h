// The primitive edits of the tessel, on which every rule-level operation rests.
//
// Routines return 1 for success and 0 for failure unless stated. Every failure has been reported
// through report_error before it returns. An edit that fails half-way keeps what it has done.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/core/typed_ref.h"

namespace korvan {

// A new mark defined in s between a and b, each a mark or the token just beside the new place
// (a and b must be neighbours in s). Null when memory fails or a nonsequentiality check fails.
SyncMark* vnew_sync(Stream s, Link a, Link b);

// A new token of s between marks a and b, after deleting whatever lies between them. A negative
// value.type is a value of field 0's type (see set_token_value); 0 or more is a whole record.
int vnew_token(Stream s, SyncMark* a, SyncMark* b, const TypedRef& value);

// Deletes everything in s between ^left and ^right. Returns 1.
int empty_stream(Stream s);

// m is not defined in s and lies within the span of t, a GAP token of s: t is cut at m into two
// GAP tokens. 0 when t is not GAP or memory fails.
int vsplit_gap(SyncMark* m, Stream s, Token* t);

// A new mark in time stream s at offset ms from m (before m when negative), cutting the token
// there; the piece next to m holds |offset|. Null on failure.
SyncMark* vsplit_time(Stream s, SyncMark* m, int offset);

// Sets field f of every token of s from a up to b (or to ^right when b is never met).
void set_field_in_range(Stream s, int f, SyncMark* a, SyncMark* b, const void* value);

// Removes every token and mark strictly between a and b from s (a mark still defined elsewhere
// stays there) and joins a to b.
int vdelete_range(Stream s, SyncMark* a, SyncMark* b);

// m stops being defined in s after its two tokens there are merged; if m is freed altogether,
// pointer variables holding it are redirected to target. 0 when the merge is refused.
int vremove_sync(Stream s, SyncMark* m, SyncMark* target);

// Merges two marks into one; pointer variables holding the dissolved mark then hold the survivor.
int vmerge(SyncMark* a, SyncMark* b);
// With order checking on, refuses (0) to merge ^left with ^right.
int check_merge_ends(SyncMark* a, SyncMark* b);

// 1 when a stream other than s that defines both a and b has a mark after a other than b.
int apart_elsewhere(Stream s, SyncMark* a, SyncMark* b);

// Clears the nonseq flags and the selection list and obtains the deletion queue. Start-up.
int vdel_init();
void select_stream(Stream s);
void clear_stream_selection();

// An empty tessel: every stream ^left -> ^right, the spine ^left -> ^right, the cursor reset.
// Discards every mark and token. 0 when memory fails.
int tessel_reset(bool with_tokens);

// Consistency check: reports and clears work fields left set and clears stale links of streams
// where a mark is not defined. Returns 1.
int vcheck(bool print);

}  // namespace korvan
