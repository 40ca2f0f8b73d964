// The main stress of a root of several syllables. Stress-bearing suffixes come first (-ic, -al
// decide at once; -ability, -hood, -ship, -ee, -eer write their own stress), then the root's own
// lists (word set 9, the stress dictionaries), then ordered classes of endings ("-ile", "-ade",
// "-ity", ...), and last a weight rule: the syllable before the last takes the stress when it is
// heavy, else the one before that ("ca-LEN-dar", "CA-me-ra").
//
// S0 is the syllable of the root's last vowel, S-1 .. S-3 the syllables left of it inside the
// root. Endings are matched leftwards from the root's end with `morph` as the boundary stream,
// so no test reaches past the root's start.
#include "dict/word_dicts.h"
#include "rules/words/stress_rules.h"
#include "rules/words/stress_suffix_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

using stress_suffix::direct;

// Stress-bearing suffix morphs, last first; true when one decided the root's stress.
bool suffix_morph_stress(SyncMark* group_end, Syl& s0) {
  Mark at;
  at = group_end;
  bool decided = false;
  for (TokenAt m = token_left(Stream::morph, at); m; m = token_left(Stream::morph, at)) {
    if (!at_or_before(vars().word_left, m.left())) break;
    at = m.left();
    if (!m.is(MorphName::suf)) continue;
    SyncMark* e = m.left();
    s0 = vowel_syllable(e);
    if (stress_suffix::decides(e, s0)) {
      decided = true;
      break;
    }
  }
  return decided;
}

// Step 6: the syllable before T takes the stress when heavy, else the one before that.
void default_stress(SyncMark* t) {
  Syl before = syllable_left_of(Syl{t, t}, vars().root_left);
  if (!before) return;
  if (!syllable_left_of(before, vars().root_left)) {
    direct(before, 1);
    return;
  }
  if (syllable_weight(t) == kDone) {
    set_syllable_stress(1, before.a, before.b);
    return;
  }
  Syl further = syllable_left_of(before, vars().root_left);
  Syl target = further ? further : before;
  set_syllable_stress(1, target.a, target.b);
}

bool root_in_set9() {
  return in_word_set(WordSet::second_syllable_roots, Stream::inp, vars().root_left,
                     vars().root_right);
}

}  // namespace

namespace stress_suffix {

Syl left_in_root(Syl s, int n) {
  for (int i = 0; i < n && s; ++i) s = syllable_left_of(s, vars().root_left);
  return s;
}

void direct(Syl s, int v) {
  if (s) write_syllable(s.a, s.b, v);
}

Syl root_syllable(int n) {
  SyncMark* a = nth_syllable_from(vars().root_left, n, vars().root_right);
  return a != nullptr ? Syl{a, syllable_end_after(a)} : Syl{};
}

void second_syllable_primary() {
  direct(root_syllable(2), 1);
  vars().dict_stress_found = 1;
}

}  // namespace stress_suffix

int suffix_stress(SyncMark* group_end) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  Syl s0 = vowel_syllable(vars().root_right);
  TokenAt after = morph_after(vars().root_right);
  if (vars().root_right != vars().word_right && after.is(MorphName::suf)) {
    if (suffix_morph_stress(group_end, s0)) return proc.done(kDone);
  }
  if (!s0) return proc.done(kDone);
  if (s0.a == vars().root_left) {
    direct(s0, 1);
    return proc.done(kDone);
  }
  if (root_in_set9()) {
    stress_suffix::second_syllable_primary();
    return proc.done(kDone);
  }
  if (lookup_multi_stress(vars().root_left, vars().root_right) == kDone ||
      lookup_except_stress(vars().root_left, vars().root_right) == kDone) {
    vars().dict_stress_found = 1;
    return proc.done(kDone);
  }
  SyncMark* t = s0.a;
  if (stress_suffix::ending_class(s0, t)) return proc.done(kDone);
  default_stress(t);
  return proc.done(kDone);
}

}  // namespace korvan
