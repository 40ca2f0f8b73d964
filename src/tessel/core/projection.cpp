// Projecting a sync mark into a stream in which it is not yet defined.
#include <cstring>
#include <memory>
#include <new>

#include "tessel/core/access.h"
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

// The mark an element stands for in a message: itself, or for a token the mark on its side.
const SyncMark* mark_of(Link e, Side side) {
  if (Token* t = e.token()) return side == Side::left ? t->left : t->right;
  return e.mark();
}

// The flags are only ever cleared here, without counting streams; recompute_mark_flags is the one
// that can set them again.
void make_defined(SyncMark* m, Stream s) {
  m->defined |= stream_bit(s);
  clear_single_stream(m);
  if (!is_nonseq_stream(s)) clear_nonseq_only(m);
}

// Points an element's link towards m: a mark's link in s, or a token's own link.
void point_at(Link e, Side towards_m, SyncMark* m, Stream s) {
  if (Token* t = e.token()) {
    (towards_m == Side::right ? t->right : t->left) = m;
  } else {
    set_link(towards_m, e.mark(), s, m);
  }
}

// After linking: a nonsequential m is checked and, in spine mode, put back on the spine directly
// before `next`.
int settle_nonsequential(SyncMark* m, Stream s, SyncMark* next, const SyncMark* l,
                         const SyncMark* r) {
  // A sequential m keeps its spine place; projection changes only its links in s.
  if (!is_nonsequential(m)) return 1;
  const TesselState& t = tessel_state();
  // The check runs with m already linked into s, and a failure is reported without taking those
  // links back.
  if (t.order_checking && !check_nonsequential(m, s, "p3")) {
    return report_error("CTXT",
                        "The projection of sync mark %d into stream %s, %d...%d fails on bad "
                        "nonsequential sync mark",
                        sync_number(m), stream_name(s), sync_number(l), sync_number(r));
  }
  if (t.spine_mode && next != nullptr) {
    // m has to leave the spine first, because spine_insert_before overwrites its spine links
    // without telling the old neighbours.
    spine_unlink(m);
    spine_insert_before(m, next);
  }
  return 1;
}

// L and R are marks: m goes between them, splitting the one GAP token there.
int project_between_marks(SyncMark* m, SyncMark* l, SyncMark* r, Stream s) {
  const bool checking = tessel_state().order_checking;
  // The order is tested only under order_checking; without it the caller answers for m lying
  // between l and r.
  if (checking && !(precedes(l, m) && precedes(m, r))) {
    return report_error("CTXT", "The projection range %d...%d for sync mark %d is invalid",
                        sync_number(l), sync_number(r), sync_number(m));
  }
  Token* between = nullptr;
  // When l links straight to r the span is empty, `between` stays null and m goes in without a new
  // token.
  if (right_link(l, s) != Link(r)) {
    between = right_link(l, s).token();
    // The token right of l must also be the token left of r. If a mark follows l, or more than one
    // token lies between, m's place is not determined and nothing is changed.
    if (between == nullptr || left_link(r, s) != Link(between)) {
      return report_error("CTXT",
                          "The projection of sync mark %d into stream %s, %d...%d is ambiguous",
                          sync_number(m), stream_name(s), sync_number(l), sync_number(r));
    }
    // Splitting repeats the value on both sides of m, which under order_checking is accepted for
    // GAP alone. With checking off, a token of another value is split in the same way.
    if (checking && !record_is_gap(s, token_data(between))) {
      return report_error("CTXT",
                          "The projection of sync mark %d into stream %s, %d...%d falls on a "
                          "non-GAP token",
                          sync_number(m), stream_name(s), sync_number(l), sync_number(r));
    }
  }
  if (between == nullptr) {
    link_into_stream(m, l, r, s);
    return settle_nonsequential(m, s, r, l, r);
  }
  // The second half is obtained before anything is linked, so a failure leaves s as it was.
  Token* second = alloc_token(s);
  if (second == nullptr) return report_error("VPROJECT", "Can't allocate token");
  // The old token stays as the left half and its copy becomes the right one: l T r turns into l T
  // m T' r, with T' holding the same record.
  std::memcpy(token_data(second), token_data(between), record_size(s));
  second->left = m;
  second->right = r;
  // link_into_stream updates only the two elements it is given, here both tokens, so r has to be
  // pointed at the new half separately. l needs no change, as T is still on its right.
  set_left_link(r, s, second);
  link_into_stream(m, between, second, s);
  return settle_nonsequential(m, s, r, l, r);
}

}  // namespace

void set_link(Side side, SyncMark* m, Stream s, Link x) {
  StreamLinks& l = m->links[index_of(s)];
  (side == Side::left ? l.left : l.right) = x;
}

void link_into_stream(SyncMark* m, Link left, Link right, Stream s) {
  make_defined(m, s);
  // With the same element on both sides there is no span to enter, so m becomes defined and no
  // link changes.
  if (left == right) return;
  // From here on both elements must be real, since point_at writes through each of them. The
  // neighbours are turned towards m first, then m towards them.
  point_at(left, Side::right, m, s);
  point_at(right, Side::left, m, s);
  set_link(Side::left, m, s, left);
  set_link(Side::right, m, s, right);
}

// An m already defined in s succeeds at once without a look at l and r, so 1 does not prove that m
// lies between them. Otherwise the kinds of l and r choose the case; two tokens match none and end
// in the error.
int vproject(SyncMark* m, Link l, Link r, Stream s) {
  if (is_defined(m, s)) return 1;
  if (l.is_mark() && r.is_mark()) return project_between_marks(m, l.mark(), r.mark(), s);
  if (l.is_token() && r.is_mark()) {
    // l must be the token directly before r. m then goes between them, T r becoming T m r, so the
    // token ends at m and no token is allocated.
    if (left_link(r.mark(), s) != l) {
      return report_error("CTXT", "The projection of sync mark %d into stream %s is ambiguous",
                          sync_number(m), stream_name(s));
    }
    link_into_stream(m, l, r, s);
    return settle_nonsequential(m, s, r.mark(), mark_of(l, Side::left), r.mark());
  }
  if (l.is_mark() && r.is_token()) {
    if (right_link(l.mark(), s) != r) {
      return report_error("CTXT", "The projection of sync mark %d into stream %s is ambiguous",
                          sync_number(m), stream_name(s));
    }
    // The mark at the token's far end, which is m's next mark in s once m stands before the token.
    SyncMark* after = r.token()->right;
    // Placing m ahead of a token is refused if m or either mark around the token is nonsequential.
    // This comes before linking, so s is untouched, and the settling call below then finds a
    // sequential m and returns 1.
    if (is_nonsequential(m) || is_nonsequential(l.mark()) || is_nonsequential(after)) {
      return report_nonsequentiality(m, s, "p");
    }
    link_into_stream(m, l, r, s);
    return settle_nonsequential(m, s, after, l.mark(), after);
  }
  return report_error("CTXT", "Invalid projection range in stream %s", stream_name(s));
}

int project_sync(SyncMark* m, Stream s) {
  if (is_defined(m, s)) return 1;
  const Link l = sync_neighbour(Side::left, true, m, s);
  // Under order_checking both sides are searched for independently, so that vproject can compare
  // them. Without it the right side is simply the mark after l in s, which saves a search and
  // leaves at most one token between the two.
  const Link r = tessel_state().order_checking
                     ? sync_neighbour(Side::right, true, m, s)
                     : Link(l.is_mark() ? next_sync(l.mark(), s) : nullptr);
  return vproject(m, l, r, s);
}

namespace {

// project_after (side right) and project_before (side left) share everything but direction
// and wording.
struct PointWording {
  const char* undefined;
  const char* incompatible;
  const char* outside;
  const char* bad;
};

// Both wordings must take the same arguments in the same order, since project_beside_point passes
// one list to either: `incompatible`, for example, takes number, name, number. The format warning
// is switched off there, so the compiler does not check this.
constexpr PointWording kAfter = {
    "The projection point %s (%d...) is undefined",
    "%d is already defined in %s, and proj (%d...) is incompatible with it",
    "The projection point %s (%d...) is not in the context %d...%d of %d",
    "Bad nonsequential sync mark in %s (%d...) is undefined"};
constexpr PointWording kBefore = {
    "The projection point %s (...%d) is undefined",
    "%d is already defined in %s, and project (...%d) is incompatible with it",
    "The projection point %s (...%d) is not in the context %d...%d of %d",
    "Bad nonsequential sync mark in %s (...%d) is undefined"};

// p may be the border it is to stand beside, but not the far one: l <= p < r when m goes after p,
// l < p <= r when it goes before. After p = l there is still room before r; after p = r there is
// none.
bool in_context(SyncMark* p, SyncMark* l, SyncMark* r, Side side) {
  if (side == Side::right) return (p == l || precedes(l, p)) && precedes(p, r);
  return precedes(l, p) && (p == r || precedes(p, r));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int project_beside_point(SyncMark* m, SyncMark* p, Stream s, Side side) {
  const PointWording& w = side == Side::right ? kAfter : kBefore;
  // The side of m on which p will lie.
  const Side back = side == Side::right ? Side::left : Side::right;
  if (!is_defined(p, s)) return report_error("CTXT", w.undefined, stream_name(s), sync_number(p));
  if (is_defined(m, s)) {
    // An m already in s is accepted only if p is its direct neighbour on that side; even a single
    // token between them makes it incompatible.
    const Link beside = back == Side::left ? left_link(m, s) : right_link(m, s);
    if (beside == Link(p)) return 1;
    return report_error("CTXT", w.incompatible, sync_number(m), stream_name(s), sync_number(p));
  }
  if (tessel_state().order_checking) {
    SyncMark* l = sync_neighbour(Side::left, true, m, s).mark();
    SyncMark* r = sync_neighbour(Side::right, true, m, s).mark();
    if (!in_context(p, l, r, side)) {
      return report_error("CTXT", w.outside, stream_name(s), sync_number(p), sync_number(l),
                          sync_number(r), sync_number(m));
    }
  }
  // Whatever lies beyond p, token or mark, becomes m's other neighbour. For side right, p T q
  // becomes p m T q: the span between p and m is empty and T keeps its value.
  const Link other = side == Side::right ? right_link(p, s) : left_link(p, s);
  if (side == Side::right) {
    link_into_stream(m, p, other, s);
  } else {
    link_into_stream(m, other, p, s);
  }
  if (!is_nonsequential(m)) return 1;
  const TesselState& t = tessel_state();
  if (t.order_checking && !check_nonsequential(m, s, side == Side::right ? "p1" : "p2")) {
    return report_error("CTXT", w.bad, stream_name(s), sync_number(p));
  }
  if (t.spine_mode) {
    spine_unlink(m);
    // These neighbours are read through the links just made in s, so this must follow
    // link_into_stream. In p m T q the mark m goes directly before q on the spine.
    if (side == Side::right) {
      spine_insert_before(m, next_sync(m, s));
    } else {
      spine_insert_after(m, prev_sync(m, s));
    }
  }
  return 1;
}
#pragma GCC diagnostic pop

}  // namespace

int project_after(SyncMark* m, SyncMark* p, Stream s) {
  return project_beside_point(m, p, s, Side::right);
}

int project_before(SyncMark* m, SyncMark* p, Stream s) {
  return project_beside_point(m, p, s, Side::left);
}

// Streams that n is already in are skipped without a test that n stands beside m there. On a
// failure the streams handled before it stay linked.
int project_beside_all(SyncMark* n, SyncMark* m, Side side) {
  for (int i = 0; i < kStreamCount; ++i) {
    const Stream p = stream_at(i);
    if (!is_defined(m, p) || is_defined(n, p)) continue;
    // m is one end of the range and its neighbour in p the other. To the left a token gives T n m;
    // to the right it gives m n T, the case in which vproject refuses nonsequential marks.
    const int ok = side == Side::left ? vproject(n, left_link(m, p), m, p)
                                      : vproject(n, m, right_link(m, p), p);
    if (ok == 0) return 0;
  }
  return 1;
}

namespace {

// Each array holds one entry per stream and is owned here, so assigning a fresh ContextSpace frees
// them all.
struct ContextSpace {
  std::unique_ptr<SyncMark*[]> marks[4];
  std::unique_ptr<std::uint8_t[]> bytes[2];
};

ContextSpace context_space;

}  // namespace

int vctxtinit() {
  ContextSpace& c = context_space;
  bool ok = true;
  for (auto& a : c.marks) {
    // The nothrow form gives null instead of an exception, which lets the failure be reported
    // below. A repeated call replaces the earlier arrays, and the entries start uninitialised.
    a.reset(new (std::nothrow) SyncMark*[kStreamCount]);
    ok = ok && a != nullptr;
  }
  for (auto& a : c.bytes) {
    a.reset(new (std::nothrow) std::uint8_t[kStreamCount]);
    ok = ok && a != nullptr;
  }
  if (ok) return 1;
  // Drops the arrays that were obtained, so that a failure leaves either none or all, never some.
  c = ContextSpace{};
  return report_error("CTXT", "Memory allocation error in vctxtinit()");
}

}  // namespace korvan
