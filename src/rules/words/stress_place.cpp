// Writing a stress and its echoes. A placement writes the value on one syllable, then walks left
// through the root two syllables at a time, giving the alternate value (2 after a 1, 1 after a 0
// or 2, and 2 from the second step on), so "0 2 0 1" rhythms appear left of a primary stress.
// The three placements differ only in which syllable of the next two or three takes the echo:
// the plain one always skips one, the weighted ones let a heavy syllable draw it closer.
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"
#include "tessel/core/access.h"

namespace korvan {
namespace {

enum class Placement { plain, weighted, weighted_skip };

bool heavy(SyncMark* end) { return syllable_weight(end) == kDone; }

// The syllable start left of p, or null when none lies at or right of `limit`.
SyncMark* start_left_of(SyncMark* p, SyncMark* limit) {
  SyncMark* s = syllable_start_before(p);
  return s != nullptr && at_or_before(limit, s) ? s : nullptr;
}

// Which of the syllables left of p takes the echo; null to stop. `last` says the walk ends after.
SyncMark* echo_syllable(Placement kind, SyncMark* p, bool& last) {
  SyncMark* root = vars().root_left;
  SyncMark* s1 = start_left_of(p, root);
  if (s1 == nullptr) return nullptr;
  SyncMark* s2 = start_left_of(s1, vars().word_left);
  last = s1 == root;
  if (kind == Placement::plain) {
    if (s2 == nullptr) return nullptr;  // the word's first syllable takes nothing
    return last ? s1 : s2;
  }
  if (last) return s1;
  if (kind == Placement::weighted) {
    if (heavy(p)) return s1;
    return s2 != nullptr && at_or_before(root, s2) ? s2 : s1;
  }
  if (s2 == nullptr) return s1;
  if (heavy(s1)) return s2;
  SyncMark* s3 = start_left_of(s2, root);
  return s3 != nullptr ? s3 : s2;
}

int place(Placement kind, int value, SyncMark* a, SyncMark* b) {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  Mark p;
  Mark t;
  p = a;
  if (!write_syllable(a, b, value)) return proc.done(kFailed);
  int w = value == 1 ? 2 : 1;
  while (p && p != vars().root_left && p != vars().word_left) {
    bool last = false;
    t = echo_syllable(kind, p, last);
    if (!t) break;
    write_syllable(t, syllable_end_after(t), w);
    w = 2;
    p = t;
    if (last) break;
  }
  return proc.done(kDone);
}

}  // namespace

int set_syllable_stress(int value, SyncMark* a, SyncMark* b) {
  return place(Placement::plain, value, a, b);
}
int set_stress_weighted(int value, SyncMark* a, SyncMark* b) {
  return place(Placement::weighted, value, a, b);
}
int set_stress_weighted_skip(int value, SyncMark* a, SyncMark* b) {
  return place(Placement::weighted_skip, value, a, b);
}

int syllable_vowel(SyncMark* p, PointerVar& a, PointerVar& b) {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  SyncMark* at = nullptr;
  for (TokenAt t = phone_before(p); t && at_or_before(vars().word_left, t.left());
       t = phone_before(t.left())) {
    if (is_vowel(t)) {
      at = t.left();
      break;
    }
  }
  if (at == nullptr) at = a.mark;  // no vowel: the syllable around the given start
  SyncMark* start = on_left(Stream::syllable, at);
  SyncMark* end = syllable_end_after(start);
  if (start != nullptr && end != nullptr) {
    a.mark = start;
    b.mark = end;
  }
  return proc.done(kDone);
}

int insert_syllable_value(int value, SyncMark* start, SyncMark* end) {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  return proc.done(write_syllable(start, end, value));
}

int insert_primary_syllable(SyncMark* /*mark*/) {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  SyncMark* second = nth_syllable_from(vars().root_left, 2, nullptr);
  return proc.done(write_syllable(second, syllable_end_after(second), 1));
}

}  // namespace korvan
