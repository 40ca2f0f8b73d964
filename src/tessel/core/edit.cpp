// Creating marks and tokens, splitting tokens, and merging marks.
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "tessel/core/edit.h"
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

// Links p in s after a (a mark, or the token left of the new place); returns the mark on the
// left.
SyncMark* link_left(SyncMark* p, Stream s, Link a) {
  SyncMark* r = nullptr;
  if (Token* t = a.token()) {
    t->right = p;
    r = t->left;
  } else {
    r = a.mark();
    set_right_link(r, s, p);
  }
  set_left_link(p, s, a);
  return r;
}

SyncMark* link_right(SyncMark* p, Stream s, Link b) {
  SyncMark* q = nullptr;
  if (Token* t = b.token()) {
    t->left = p;
    q = t->right;
  } else {
    q = b.mark();
    set_left_link(q, s, p);
  }
  set_right_link(p, s, b);
  return q;
}

// In spine mode a new mark between r and q (neighbours in s) goes on the spine after r. The marks
// that lie between r and q on the spine have no order against it: they become nonsequential when
// none of them matters to the order, otherwise the new mark does. 0 when a check fails.
int place_on_spine(SyncMark* p, Stream s, SyncMark* r, SyncMark* q) {
  const bool checking = tessel_state().order_checking;
  if (r->spine_right != q) {
    bool all_loose = !is_nonseq_stream(s);
    for (SyncMark* x = r->spine_right; all_loose && x && x != q; x = x->spine_right) {
      all_loose = is_single_stream(x) || is_nonseq_only(x);
    }
    if (all_loose) {
      for (SyncMark* x = r->spine_right; x && x != q; x = x->spine_right) {
        set_nonsequential(x);
        if (checking && !is_single_stream(x) && !check_nonsequential(x, s, "i1")) return 0;
      }
    } else {
      set_nonsequential(p);
      if (checking && !is_single_stream(p) && !check_nonsequential(p, s, "i5")) return 0;
    }
  }
  spine_insert_after(p, r);
  return 1;
}

bool is_mark_or_end(const TesselState& t, const SyncMark* m) { return m == t.left || m == t.right; }

}  // namespace

SyncMark* vnew_sync(Stream s, Link a, Link b) {
  SyncMark* p = alloc_sync_mark();
  if (p == nullptr) return nullptr;
  p->defined = stream_bit(s);
  if (is_nonseq_stream(s)) set_nonseq_only(p);
  SyncMark* r = link_left(p, s, a);
  SyncMark* q = link_right(p, s, b);
  if (tessel_state().spine_mode && !place_on_spine(p, s, r, q)) return nullptr;
  tessel_state().empty = false;
  return p;
}

int vnew_token(Stream s, SyncMark* a, SyncMark* b, const TypedRef& value) {
  if (right_link(a, s) != Link(b) || left_link(b, s) != Link(a)) {
    if (!vdelete_range(s, a, b)) return 0;
  }
  Token* t = alloc_token(s);
  if (t == nullptr) return 0;
  set_right_link(a, s, t);
  set_left_link(b, s, t);
  t->left = a;
  t->right = b;
  if (value.type < 0) {
    set_token_value(s, token_data(t), value.value);
  } else {
    std::memcpy(token_data(t), value.value, record_size(s));
  }
  tessel_state().empty = false;
  return 1;
}

int vsplit_gap(SyncMark* m, Stream s, Token* t) {
  if (!record_is_gap(s, token_data(t))) return 0;
  std::uint8_t gap[8];
  const FieldDescriptor& f0 = stream_descriptor(s).fields[0];
  std::memcpy(gap, token_data(t) + f0.offset, field_width(f0.type));
  SyncMark* old_right = t->right;
  m->defined |= stream_bit(s);
  clear_single_stream(m);
  if (!is_nonseq_stream(s)) clear_nonseq_only(m);
  t->right = m;
  set_left_link(m, s, t);
  set_right_link(m, s, old_right);
  set_left_link(old_right, s, m);
  if (!vnew_token(s, m, old_right, TypedRef{gap, static_cast<std::int16_t>(f0.type), 1})) {
    return report_error("VSPLIT_GAP", "Could not insert token");
  }
  return 1;
}

SyncMark* vsplit_time(Stream s, SyncMark* m, int offset) {
  const bool before = offset < 0;
  SyncMark* n = before ? vnew_sync(s, left_link(m, s), m) : vnew_sync(s, m, right_link(m, s));
  if (n == nullptr) {
    report_error("VSPLIT_TIME", "Could not allocate sync");
    return nullptr;
  }
  const auto d = static_cast<std::int16_t>(std::abs(offset));
  Token* cut = before ? left_link(n, s).token() : right_link(n, s).token();
  if (cut != nullptr && !record_is_gap(s, token_data(cut))) {
    const auto rest = static_cast<std::int16_t>(record_time_value(s, token_data(cut)) - d);
    set_token_value(s, token_data(cut), &rest);
  }
  std::int16_t piece = d;
  const TypedRef value{&piece, static_cast<std::int16_t>(FieldType::int16), 0};
  if (!(before ? vnew_token(s, n, m, value) : vnew_token(s, m, n, value))) {
    report_error("VSPLIT_TIME", "Could not insert token");
    return nullptr;
  }
  return n;
}

void set_field_in_range(Stream s, int f, SyncMark* a, SyncMark* b, const void* value) {
  const FieldSetter set = stream_descriptor(s).setters[f];
  for (SyncMark* x = a; x != nullptr && x != b; x = next_sync(x, s)) {
    if (Token* t = right_link(x, s).token()) set(token_data(t), value);
  }
}

int check_merge_ends(SyncMark* a, SyncMark* b) {
  const TesselState& t = tessel_state();
  if (t.order_checking && is_mark_or_end(t, a) && is_mark_or_end(t, b) && a != b) {
    return report_error("TESSEL", "Attempted to merge ^left...^right");
  }
  return 1;
}

int apart_elsewhere(Stream s, SyncMark* a, SyncMark* b) {
  const std::uint64_t both = a->defined & b->defined & ~stream_bit(s);
  for (int i = 0; i < kStreamCount; ++i) {
    if ((both & (std::uint64_t{1} << i)) && next_sync(a, stream_at(i)) != b) return 1;
  }
  return 0;
}

// The dissolving mark leaves every stream it is defined in. Where the survivor is not defined
// but lay straight next to it, the survivor first takes its place there, so that the tokens of
// that stream keep a boundary.
int vmerge(SyncMark* a, SyncMark* b) {
  if (a == b) return 1;
  const TesselState& t = tessel_state();
  SyncMark* gone = b;
  SyncMark* survivor = a;
  if (is_mark_or_end(t, b) || (t.spine_mode && is_nonsequential(a))) std::swap(gone, survivor);
  bool adjacent = false;
  if (const std::uint64_t both = gone->defined & survivor->defined; both != 0) {
    const Stream first = stream_at(std::countr_zero(both));
    adjacent = left_link(gone, first) == Link(survivor);
  }
  // The last removal frees the dissolving mark, so its streams are read first.
  for (std::uint64_t left = gone->defined; left != 0; left &= left - 1) {
    const Stream s = stream_at(std::countr_zero(left));
    if (!is_defined(survivor, s) && adjacent && !project_before(survivor, gone, s)) return 0;
    if (!vremove_sync(s, gone, survivor)) return 0;
  }
  return 1;
}

}  // namespace korvan
