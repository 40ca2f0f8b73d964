// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/words/word_rules.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int pronounce_words() { return kFailed; }
int pronounce_word() { return kFailed; }
int mark_nuclei() { return kFailed; }
int phone_stress() { return kFailed; }
int morph_decompose() { return kFailed; }
int root_lookup(PointerVar&, SyncMark*) { return kFailed; }
int es_stem() { return kFailed; }
int mark_suffix(PointerVar&) { return kFailed; }
int restore_y_stem(SyncMark*) { return kFailed; }
void install_word_callbacks() {}

}  // namespace korvan
