// The evaluators of the seven kinds of place expression.
//
// Each walks its time point and decides by where it fell:
//
//   status        sync    timemark   timepoint   context       move
//   invalid base  fail    fail       fail        fail          fail
//   outside       fail    fail       fail        fail          fail
//   in a token    split   split      stays       stays         "Undefined time value"
//   shared time   "Ambiguous time value" (fail)  first/last mark of the instant (timemark,
//                 timepoint); context reports but takes the mark; move fails
//   on a mark     ok      ok         ok          ok            ok
//
// The test forms fail silently instead, except that the two that meet a shared time report it.
#include "tessel/time/time_expr.h"

#include <cstdint>

#include "tessel/core/edit.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/time/time_stream.h"

namespace korvan::timeexpr {
namespace {

void resolve(Timepoint& tp, SyncMark* m) {
  tp.mark = m;
  tp.offset = 0;
  tp.kind = kPlainMark;
}

// Cuts the token the place falls in and resolves the place to the new mark.
int split(Timepoint& tp) {
  SyncMark* m = vsplit_time(tp.time_stream, tp.mark, tp.offset);
  if (!m) return 0;
  resolve(tp, m);
  return 1;
}

void resolve_in_instant(Timepoint& tp, bool first) {
  resolve(tp, first ? same_time_first(tp.time_stream, tp.mark)
                    : same_time_last(tp.time_stream, tp.mark));
}

// Reports a place that has no time; always 0.
int report_unplaced(const Timepoint& tp, WalkStatus status, const char* tag) {
  if (status == WalkStatus::invalid_base) {
    return report_error(tag, "Invalid base (%d+%d)", sync_number(tp.mark), tp.offset);
  }
  return report_error(tag, "(%d+%d) falls outside the tessel", sync_number(tp.mark), tp.offset);
}

int report_ambiguous(const char* tag) { return report_error(tag, "Ambiguous time value"); }

bool unplaced(WalkStatus status) {
  return status == WalkStatus::invalid_base || status == WalkStatus::outside;
}

// What an expression does with a place that falls strictly inside a token, and with one that falls
// on a mark whose instant other marks share.
enum class InToken : std::uint8_t { split, stays, undefined };
enum class OnShared : std::uint8_t { ambiguous, instant, reported_mark };

struct ExpressionKind {
  const char* tag;
  InToken in_token;
  OnShared on_shared;
  const char* internal_error;
};

constexpr ExpressionKind kSync = {"Sync mark expression", InToken::split, OnShared::ambiguous,
                                  "vsync_tv internal error"};
constexpr ExpressionKind kTimemark = {"Timemark expression", InToken::split, OnShared::instant,
                                      "vtmark_tv internal error"};
constexpr ExpressionKind kTimepoint = {"Timepoint expression", InToken::stays, OnShared::instant,
                                       "Internal Error vtimept_tv "};
constexpr ExpressionKind kContext = {"Context expression", InToken::stays, OnShared::reported_mark,
                                     "Internal error vctxt_tv"};
constexpr ExpressionKind kMove = {"Move expression", InToken::undefined, OnShared::ambiguous,
                                  "Internal error, vmove_tv"};

int inside_token(Timepoint& tp, const ExpressionKind& kind) {
  switch (kind.in_token) {
    case InToken::split:
      return split(tp);
    case InToken::stays:
      return 1;
    case InToken::undefined:
      return report_error(kind.tag, "Undefined time value");
  }
  return report_error("TSTIME", "%s", kind.internal_error);
}

int on_shared(Timepoint& tp, const ExpressionKind& kind, bool first) {
  switch (kind.on_shared) {
    case OnShared::ambiguous:
      return report_ambiguous(kind.tag);
    case OnShared::instant:
      resolve_in_instant(tp, first);
      return 1;
    case OnShared::reported_mark:
      report_ambiguous(kind.tag);
      resolve(tp, tp.mark);
      return 1;
  }
  return report_error("TSTIME", "%s", kind.internal_error);
}

// first picks the instant's first or last mark, for the kinds that move to one.
int evaluate(Timepoint& tp, const ExpressionKind& kind, bool first) {
  // A pointer variable that was never bound has no time to start from.
  if (tp.mark == nullptr) return report_error(kind.tag, "Invalid base (NULL+%d)", tp.offset);
  if (is_resolved(tp)) return 1;
  const WalkStatus status = time_walk(tp);
  switch (status) {
    case WalkStatus::invalid_base:
    case WalkStatus::outside:
      return report_unplaced(tp, status, kind.tag);
    case WalkStatus::inside_token:
      return inside_token(tp, kind);
    case WalkStatus::shared:
      return on_shared(tp, kind, first);
    case WalkStatus::on_mark:
      resolve(tp, tp.mark);
      return 1;
  }
  return report_error("TSTIME", "%s", kind.internal_error);
}

}  // namespace

int vsync_tv(Timepoint& tp) { return evaluate(tp, kSync, false); }
int vtmark_tv(Timepoint& tp, bool first) { return evaluate(tp, kTimemark, first); }
int vtimept_tv(Timepoint& tp, bool first) { return evaluate(tp, kTimepoint, first); }
int vctxt_tv(Timepoint& tp) { return evaluate(tp, kContext, false); }
int vmove_tv(Timepoint& tp) { return evaluate(tp, kMove, false); }

int vtstsync_tv(Timepoint& tp) {
  if (tp.mark == nullptr) return 1;
  if (is_resolved(tp)) return 0;
  const WalkStatus status = time_walk(tp);
  if (unplaced(status) || status == WalkStatus::inside_token) return 1;
  if (status == WalkStatus::shared) report_ambiguous("Test sync mark expression");
  resolve(tp, tp.mark);
  return 0;
}

int vtstmove_tv(Timepoint& tp, bool first) {
  if (tp.mark == nullptr) return 1;
  if (is_resolved(tp)) return 0;
  const WalkStatus status = time_walk(tp);
  if (unplaced(status) || status == WalkStatus::inside_token) return 1;
  if (status == WalkStatus::shared) {
    resolve_in_instant(tp, first);
  } else {
    resolve(tp, tp.mark);
  }
  return 0;
}

int vtstctxz_tv(Timepoint& tp, bool rightwards) {
  if (tp.mark == nullptr) return 1;
  if (is_resolved(tp)) return 0;
  const WalkStatus status = time_walk(tp);
  if (unplaced(status)) return 1;
  if (status == WalkStatus::inside_token) {
    // A place inside a token moves to the token's end in the direction of the test; it stays a
    // time point, now measured from that end.
    const Stream ts = tp.time_stream;
    const Token* t =
        tp.offset > 0 ? right_link(tp.mark, ts).token() : left_link(tp.mark, ts).token();
    const bool towards = (tp.offset > 0) == rightwards;
    if (t && towards && token_duration(t, ts) != kGapInt) {
      const std::int16_t d = token_duration(t, ts);
      tp.mark = rightwards ? t->right : t->left;
      tp.offset = rightwards ? tp.offset - d : tp.offset + d;
    }
    return 0;
  }
  if (status == WalkStatus::shared) report_ambiguous("Test context expression");
  resolve(tp, tp.mark);
  return 0;
}

}  // namespace korvan::timeexpr
