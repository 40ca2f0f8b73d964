// The pieces of the suffix-driven stress rules that their files share. All run inside
// suffix_stress, with `morph` as the boundary stream.
#pragma once

#include "rules/words/syllab_marks.h"

namespace korvan::stress_suffix {

// The syllable n places left of s inside the root; empty when there is none.
Syl left_in_root(Syl s, int n);
// One syllable token of value v over s, no echo.
void direct(Syl s, int v);
// The root's n-th syllable (1 = the first).
Syl root_syllable(int n);
// The root's second syllable gets 1, and the stress counts as fixed by a list.
void second_syllable_primary();

// The suffix morph that begins at e, with s0 its S0: true when it decided the root's stress.
bool decides(SyncMark* e, Syl s0);
// The ending classes: true when one wrote the stress; false to go on to the default rule from
// the mark t (S0's start unless a class moved it).
bool ending_class(Syl s0, SyncMark*& t);

}  // namespace korvan::stress_suffix
