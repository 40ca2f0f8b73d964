// Deleting from a stream: the deletion walk, ranges, and removing a mark with its two tokens.
//
// The walk unlinks elements as it goes but frees them only at its end, so that no element still
// needed by the walk (or by the join at its end) is freed under it. A mark that is still defined
// in another stream is kept; its flags are recomputed and, in spine mode, its spine place is
// repaired.
#include <memory>
#include <new>

#include "tessel/core/edit.h"
#include "tessel/core/hooks.h"
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

constexpr int kFreeQueueCapacity = 5000;

struct DeletionState {
  std::unique_ptr<Link[]> queue;  // deferred frees, obtained on first use
  int queued = 0;
};

DeletionState deletion_state;

DeletionState& del() { return deletion_state; }

bool ensure_queue() {
  DeletionState& d = del();
  if (!d.queue) d.queue.reset(new (std::nothrow) Link[kFreeQueueCapacity]);
  return d.queue != nullptr;
}

Link left_of(Link e, Stream s) {
  if (Token* t = e.token()) return t->left;
  return left_link(e.mark(), s);
}

Link right_of(Link e, Stream s) {
  if (Token* t = e.token()) return t->right;
  return right_link(e.mark(), s);
}

// Whether the walk from start reaches end along right links; a walk that would run off the
// stream is refused before anything is unlinked.
bool reaches(Link start, Link end, Stream s) {
  for (Link e = start; !e.is_null(); e = right_of(e, s)) {
    if (e == end) return true;
  }
  return false;
}

void drop_mark_from(SyncMark* m, Stream s, SyncMark* target) {
  m->defined &= ~stream_bit(s);
  m->links[index_of(s)] = StreamLinks{};
  if (m->defined == 0) {
    if (tessel_state().spine_mode) spine_unlink(m);
    if (tessel_hooks().redirect_pointers) tessel_hooks().redirect_pointers(m, target);
    queue_free(m);
    return;
  }
  recompute_mark_flags(m);
  if (tessel_state().spine_mode) repair_spine(m, s);
}

// Joins left and right (each a mark or a token) across s.
bool join(Link left, Link right, Stream s) {
  if (left.is_token() && right.is_token()) return false;
  if (Token* t = left.token()) {
    t->right = right.mark();
  } else {
    set_right_link(left.mark(), s, right);
  }
  if (Token* t = right.token()) {
    t->left = left.mark();
  } else {
    set_left_link(right.mark(), s, left);
  }
  return true;
}

bool is_gap_token(Stream s, const Token* t) { return record_is_gap(s, token_data(t)) != 0; }

// Merges the tokens on either side of m in s before m leaves s; 0 when they cannot merge.
int merge_tokens_around(Stream s, SyncMark* m) {
  Token* l = left_link(m, s).token();
  Token* r = right_link(m, s).token();
  if (l == nullptr || r == nullptr) return 1;
  const bool l_gap = is_gap_token(s, l);
  const bool r_gap = is_gap_token(s, r);
  if (l_gap != r_gap) {
    return report_error("TESSEL",
                        "Cannot delete sync mark %d in stream %s between a GAP and a non-GAP token",
                        sync_number(m), stream_name(s));
  }
  if (!l_gap && !is_time_stream(s)) {
    return report_error("TESSEL",
                        "Cannot delete sync mark %d in stream %s between two non-GAP tokens",
                        sync_number(m), stream_name(s));
  }
  if (!l_gap) {
    const auto sum = static_cast<std::int16_t>(record_time_value(s, token_data(l)) +
                                               record_time_value(s, token_data(r)));
    set_token_value(s, token_data(l), &sum);
  }
  set_right_link(m, s, r->right);
  set_left_link(r->right, s, m);
  queue_free(r);
  return 1;
}

}  // namespace

void queue_free(Link element) {
  DeletionState& d = del();
  if (d.queued < kFreeQueueCapacity && ensure_queue()) {
    d.queue[d.queued++] = element;
  } else {
    release_element(element);
  }
}

void flush_frees() {
  DeletionState& d = del();
  for (int i = 0; i < d.queued; ++i) release_element(d.queue[i]);
  d.queued = 0;
}

int vdel_init() {
  TesselState& t = tessel_state();
  t.nonseq_streams = 0;
  t.selection_count = 0;
  if (!ensure_queue()) return report_error("VDELINIT", "Not enough memory");
  return 1;
}

int deletion_walk(Stream s, Link start, Link end, SyncMark* target) {
  if (!reaches(start, end, s)) return report_error("TESSEL", "Internal Error fdeldel");
  const Link before = left_of(start, s);
  Link e = start;
  for (;;) {
    const Link next = right_of(e, s);
    if (Token* t = e.token()) {
      queue_free(t);
    } else {
      drop_mark_from(e.mark(), s, target);
    }
    if (e == end) {
      const bool joined = join(before, next, s);
      flush_frees();
      if (!joined) return report_error("TESSEL", "Internal error fdeldel-2");
      return 1;
    }
    e = next;
  }
}

int vdelete_range(Stream s, SyncMark* a, SyncMark* b) {
  const Link first = right_link(a, s);
  const Link last = left_link(b, s);
  if (first == Link(b)) return 1;  // a links straight to b: nothing between
  return deletion_walk(s, first, last, nullptr);
}

int vremove_sync(Stream s, SyncMark* m, SyncMark* target) {
  if (!is_defined(m, s)) return 1;
  if (!merge_tokens_around(s, m)) return 0;
  return deletion_walk(s, m, m, target);
}

int empty_stream(Stream s) {
  const TesselState& t = tessel_state();
  vdelete_range(s, t.left, t.right);
  return 1;
}

}  // namespace korvan
