// The tessel's state and switches, the reset to an empty tessel, and the consistency check.
#include <bit>

#include "tessel/core/edit.h"
#include "tessel/core/heap.h"
#include "tessel/core/hooks.h"
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

// Keeps the one tessel and its installed hooks, builds the empty tessel, and checks marks for
// leftovers of earlier operations. tessel_reset has to succeed before marks can be walked, since
// it discards the heap and makes the two end marks, from one of which vcheck starts. The
// nonsequentiality routines judge a mark and report on it without changing it. tessel_reset itself
// assigns none of the switches, such as spine mode or the nonseq streams.
struct CoreState {
  TesselState tessel;
  TesselHooks hooks;
};

CoreState core_state;

CoreState& core() { return core_state; }

// Only the first letter of the tag picks the word, so the tag must not be null.
const char* nonseq_cause(const char* tag) {
  switch (tag[0]) {
    case 'd':
      return "deletion";
    case 'i':
      return "insertion";
    case 'p':
      return "projection";
    default:
      return "???";
  }
}

// Reports the work fields left set on m; returns false when a flush request stops reporting.
bool report_work_fields(const SyncMark* m) {
  // A flush request ends only the printing: vcheck goes on counting and clearing the remaining
  // marks.
  if (pump_messages()) return false;
  report_error("TESSEL", "Internal context flag error in sync %d: %s%s%s%s%s", sync_number(m),
               (m->work & kProcessed) ? "processed " : "", (m->work & kLObs) ? "l-obs " : "",
               (m->work & kRObs) ? "r-obs " : "", m->l_link ? "l-link " : "",
               m->r_link ? "r-link " : "");
  return true;
}

bool has_work_fields(const SyncMark* m) {
  return (m->work & (kLObs | kRObs | kProcessed)) != 0 || m->l_link || m->r_link;
}

// Clears the links of streams where m is not defined; returns how many were stale.
int clear_stale_links(SyncMark* m) {
  // Counts streams, not links: a stream with both sides stale adds 1.
  int stale = 0;
  for (int i = 0; i < kStreamCount; ++i) {
    if (m->defined & (std::uint64_t{1} << i)) continue;
    StreamLinks& l = m->links[i];
    if (!l.left.is_null() || !l.right.is_null()) ++stale;
    l.left = l.right = Link{};
  }
  return stale;
}

}  // namespace

TesselState& tessel_state() { return core().tessel; }

void set_tessel_hooks(const TesselHooks& hooks) { core().hooks = hooks; }
const TesselHooks& tessel_hooks() { return core().hooks; }

int set_spine_mode() {
  TesselState& t = tessel_state();
  if (!t.empty) return 0;
  t.spine_mode = true;
  return 1;
}

void set_order_checking(bool on) { tessel_state().order_checking = on; }

void set_nonseq_stream(Stream s, bool on) {
  if (on) {
    tessel_state().nonseq_streams |= stream_bit(s);
  } else {
    tessel_state().nonseq_streams &= ~stream_bit(s);
  }
}

void select_stream(Stream s) {
  TesselState& t = tessel_state();
  // Selecting a stream again keeps its first place, and without duplicates the count cannot
  // outgrow the kStreamCount entries of the array.
  for (int i = 0; i < t.selection_count; ++i) {
    if (t.selection[i] == index_of(s)) return;
  }
  t.selection[t.selection_count++] = static_cast<std::uint8_t>(index_of(s));
}

void clear_stream_selection() { tessel_state().selection_count = 0; }

int report_nonsequentiality(const SyncMark* m, Stream s, const char* tag) {
  if (tessel_state().spine_mode) {
    report_error("Context", "Nonsequentiality caused by %s of sync mark %d in stream %s (%s)",
                 nonseq_cause(tag), sync_number(m), stream_name(s), tag);
  }
  return 0;
}

int check_nonsequential(const SyncMark* m, Stream s, const char* tag) {
  const bool flagged = is_single_stream(m) || is_nonseq_only(m);
  // True when no defined stream is left after masking out the nonseq ones: a mark in streams 3 and
  // 5 with only 5 nonseq leaves bit 3, so this is false.
  const bool all_nonseq = (m->defined & ~tessel_state().nonseq_streams) == 0;
  if (flagged && (defined_count(m) < 2 || all_nonseq)) return 1;
  return report_nonsequentiality(m, s, tag);
}

int tessel_reset(bool with_tokens) {
  TesselState& t = tessel_state();
  heap_reset();
  reset_mark_numbers();
  // The old end marks go with the heap, so a failed allocation below leaves null here instead of
  // dangling pointers.
  t.left = t.right = nullptr;
  SyncMark* left = alloc_sync_mark();
  if (left == nullptr) return 0;
  SyncMark* right = alloc_sync_mark();
  if (right == nullptr) return 0;
  t.left = left;
  t.right = right;
  left->flags = right->flags = 0;
  // With 39 streams the shift is 25, which leaves bits 0 to 38 set: the end marks are defined in
  // every stream.
  left->defined = right->defined = ~std::uint64_t{0} >> (64 - kStreamCount);
  for (int i = 0; i < kStreamCount; ++i) {
    left->links[i].right = right;
    right->links[i].left = left;
  }
  if (with_tokens) {
    for (int i = 0; i < kStreamCount; ++i) empty_stream(stream_at(i));
  }
  spine_start(left, right);
  ++t.spine_changes;
  if (core().hooks.cursor_reset) core().hooks.cursor_reset();
  t.empty = true;
  return 1;
}

// Walks each stream leftwards from ^right. A mark shared by several streams is met in each of
// them, but its work fields are cleared at the first meeting, so it counts once. Returns 1
// whatever it finds; the findings only decide whether the success line is written.
int vcheck(bool print) {
  const TesselState& t = tessel_state();
  int findings = 0;
  bool reporting = print;
  for (int i = 0; i < kStreamCount; ++i) {
    for (SyncMark* m = t.right; m != nullptr; m = prev_sync(m, stream_at(i))) {
      if (!has_work_fields(m)) continue;
      ++findings;
      if (reporting) reporting = report_work_fields(m);
      m->work &= ~(kLObs | kRObs | kProcessed);
      m->l_link = m->r_link = nullptr;
    }
  }
  if (t.projection) {
    for (int i = 0; i < kStreamCount; ++i) {
      for (SyncMark* m = t.right; m != nullptr; m = prev_sync(m, stream_at(i))) {
        // Clearing cannot cut this walk short: m is defined in stream i, so its links there stay.
        findings += clear_stale_links(m);
      }
    }
  }
  if (print && findings == 0) {
    const int cmdout = lfile_builtin(BuiltinLfile::cmdout);
    if (cmdout != kNoLfile) lfile_write(cmdout, "The tessel is correct.\n", false);
  }
  return 1;
}

}  // namespace korvan
