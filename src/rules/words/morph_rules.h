// The procedures inside morphology: the -s endings, the prefix and suffix strippers and the stem
// repairs. Each is a rule procedure (kDone or kFailed) over the current root root_left..root_right
// and the global rule variables; what one laid before failing stays.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/notation/variables.h"

namespace korvan {

// One morph token over a..b; kDone, or kFailed when the range cannot be formed.
int lay_morph(SyncMark* a, SyncMark* b, MorphName name);

// User dictionary rootdict.txt: the entry's phonetic text becomes the root's phones.
int user_dict_entry(PointerVar& left, PointerVar& right);

// The -s endings.
int possessive_suffix();
int s_suffix_phones(SyncMark* end);

// Prefixes.
int strip_prefixes();
int short_prefixes();
int mark_prefix(SyncMark* from, Mark& to);

// Suffixes: end is the end of the suffix looked for, and after a cut the new stem end.
int clitic_suffixes();
int strip_suffixes();
int strip_noun_suffix(Mark& end);
int strip_ly_suffix(Mark& end);
int strip_adjective_suffix(Mark& end);
int strip_er_suffix(Mark& end);
int strip_ed_suffix(Mark& end);
int strip_ward_suffix(Mark& end);
int strip_ing_suffix(Mark& end);
int restore_e_stem(SyncMark* stem_end);
int undouble_stem(SyncMark* stem_end);
int test_verb_ending();

}  // namespace korvan
