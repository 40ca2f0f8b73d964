// Sync marks and tokens: allocation, numbers, neighbours, flags, links and the spine.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"

namespace korvan {

// A new zeroed mark (single_stream set, defined nowhere, numbered), or null when the heap fails.
SyncMark* alloc_sync_mark();
// A token of stream s with uninitialised links and record, or null when the heap fails.
Token* alloc_token(Stream s);

// The mark's number, 0xFFFF for null. A mark outside every active heap chunk is reported
// ("ABSOLUTE-SYNC") and gives -1, or -2 when its chunk waits in the chunk cache.
int sync_number(const SyncMark* m);
// A key equal for two references exactly when they denote the same live mark; all ones for null.
std::uint32_t sync_key(const SyncMark* m);

// The mark before (after) m in s, across at most one token; null at the ends or where m is not
// defined in s.
SyncMark* prev_sync(const SyncMark* m, Stream s);
SyncMark* next_sync(const SyncMark* m, Stream s);
// The leftmost (rightmost) mark reachable from m in s without crossing a token.
SyncMark* gap_start(SyncMark* m, Stream s);
SyncMark* gap_end(SyncMark* m, Stream s);

bool has_boundary_bit(const SyncMark* m, Stream s);
void set_boundary_bit(SyncMark* m, Stream s);
void clear_boundary_bit(SyncMark* m, Stream s);
bool is_nonsequential(const SyncMark* m);
void set_nonsequential(SyncMark* m);
void clear_nonsequential(SyncMark* m);
bool is_single_stream(const SyncMark* m);
void set_single_stream(SyncMark* m);
void clear_single_stream(SyncMark* m);
bool is_nonseq_only(const SyncMark* m);
void set_nonseq_only(SyncMark* m);
void clear_nonseq_only(SyncMark* m);

void set_left_link(SyncMark* m, Stream s, Link x);
void set_right_link(SyncMark* m, Stream s, Link x);
void set_spine_left(SyncMark* m, SyncMark* x);
void set_spine_right(SyncMark* m, SyncMark* x);

// Spine edits; each bumps the spine change counter. An inserted mark takes a place number
// between its neighbours', so that the order of two marks on the spine is the order of their
// numbers; where two neighbours leave no number between them the spine is numbered afresh.
void spine_insert_after(SyncMark* m, SyncMark* r);
void spine_insert_before(SyncMark* m, SyncMark* q);
void spine_unlink(SyncMark* m);
// The place numbers of a new spine of two marks.
void spine_start(SyncMark* left, SyncMark* right);
bool on_spine(const SyncMark* m);

// The number of streams m is defined in.
int defined_count(const SyncMark* m);

}  // namespace korvan
