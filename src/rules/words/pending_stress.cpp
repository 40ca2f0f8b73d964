// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/words/word_rules.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int reduce_vowels() { return kFailed; }
int stressed_vowel_rules() { return kFailed; }

}  // namespace korvan
