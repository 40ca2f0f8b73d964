// Filling targets over a stretch of unaccented words, the last step of every word group.
//
// The stretch runs from the group's start, past words that already hold targets, to the start of
// its last word. Its level is read from the targets around it: hB from the one before, hA from
// the one after (a missing one counts as height 0). A stretch that opens the phrase is kept between
// 0.3 and 0.7. When the next target is higher the level before is held to the end of the
// stretch, so the rise comes late; otherwise a stretch of four words or more sinks to 0.3 at its
// last word.
#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The word token right of m, when it holds a target: then its end, else m.
SyncMark* past_targets(SyncMark* m) {
  const TokenAt w = token_right(Stream::word, m);
  return w && word_holds_f0(w) ? w.right() : m;
}

// A target that a stretch's ends lack stands in with no range: its height counts as 0.
double height_of(const TokenAt& f0) { return f0 ? relative_height(f0) : 0.0; }

// The stretch of unaccented words from w0 to m2 and the anchors inside its ends.
struct Stretch {
  SyncMark* w0;
  SyncMark* m2;
  SyncMark* p2;  // one step after its first phone
  SyncMark* p1;  // one step before its last phone
};

bool find_stretch(Stretch& s) {
  RuleVars& v = vars();
  s.w0 = past_targets(past_targets(v.group_left));
  const TokenAt last = token_left(Stream::word, nearest_left(Stream::word, v.group_right));
  if (!last) return false;
  s.m2 = last.left();
  const TokenAt before_last = token_left(Stream::word, s.m2);
  if (before_last && word_holds_f0(before_last)) s.m2 = before_last.left();
  if (count_between(Stream::word, s.w0, s.m2, 1) == 0) return false;
  const TokenAt first_phone = token_right(Stream::phone, nearest_right(Stream::phone, s.w0));
  s.p2 = first_phone ? next_empty_mark(Stream::phone, first_phone.right()) : nullptr;
  const TokenAt last_phone = token_left(Stream::phone, nearest_left(Stream::phone, s.m2));
  s.p1 = last_phone ? prev_empty_mark(Stream::phone, last_phone.left()) : nullptr;
  return true;
}

int declined_target(SyncMark* at, double q, double p) {
  return at != nullptr ? insert_declined_target(anchored(at), q, p) : kFailed;
}

}  // namespace

int phrase_final_targets() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  Stretch s{};
  if (count_between(Stream::word, v.group_left, v.group_right, 2) < 2 || !find_stretch(s)) {
    return proc.done(kFailed);
  }
  const TokenAt none{nullptr, Stream::F0};
  double hb = height_of(s.p2 ? token_left(Stream::F0, nearest_left(Stream::F0, s.p2)) : none);
  const double ha =
      height_of(s.p1 ? token_right(Stream::F0, nearest_right(Stream::F0, s.p1)) : none);
  if (same_gap(Stream::word, s.w0, v.phrase_left)) {
    if (hb < 0.3) hb = 0.3;
    if (hb > 0.7) {
      hb = 0.7;
      declined_target(s.w0, 0.1, 0.7);
    }
  }
  if (ha > hb) return proc.done(declined_target(s.p1, 0.1, hb));
  if (count_between(Stream::word, s.w0, s.m2, 4) >= 4) {
    const TokenAt last = token_left(Stream::word, nearest_left(Stream::word, s.m2));
    return proc.done(declined_target(last.left(), 0.08, 0.3));
  }
  return proc.done(kDone);
}

}  // namespace korvan
