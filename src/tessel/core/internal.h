// Shared by the core's own files; not for the layers above.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// Frees a mark (its number becomes free for reuse) or a token at once.
void release_element(Link element);
// Starts mark numbering afresh: the next marks are 1, 2, ...
void reset_mark_numbers();

// The deferred frees of one edit: elements queued during a walk are freed together at its end.
void queue_free(Link element);
void flush_frees();

// The nonsequentiality check of a mark that has just become nonsequential; only called with
// order checking on. 1 when it passes; otherwise reported (in spine mode) and 0.
int check_nonsequential(const SyncMark* m, Stream s, const char* tag);

// The deletion walk from start to end (elements of s) with the redirect target of freed marks.
int deletion_walk(Stream s, Link start, Link end, SyncMark* target);

// Keeps the spine consistent after m lost stream s but stays defined elsewhere.
void repair_spine(SyncMark* m, Stream s);

// Recomputes single_stream and nonseq_only from the streams m is still defined in.
void recompute_mark_flags(SyncMark* m);

// The order of two marks without the time layer's cache (spine when usable, else streams).
int plain_precedes(SyncMark* a, SyncMark* b);

}  // namespace korvan
