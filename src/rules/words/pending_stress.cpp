// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/words/word_rules.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int syllabify() { return kFailed; }
int assign_stress() { return kFailed; }
int spr_stress() { return kFailed; }
int syllable_vowel(SyncMark*, PointerVar&, PointerVar&) { return kFailed; }
int set_syllable_stress(int, SyncMark*, SyncMark*) { return kFailed; }
int set_stress_weighted(int, SyncMark*, SyncMark*) { return kFailed; }
int set_stress_weighted_skip(int, SyncMark*, SyncMark*) { return kFailed; }
int reduce_vowels() { return kFailed; }
int stressed_vowel_rules() { return kFailed; }
int run_phone_split() { return kFailed; }
int phone_split() { return kFailed; }
int cross_word_rules() { return kFailed; }

}  // namespace korvan
