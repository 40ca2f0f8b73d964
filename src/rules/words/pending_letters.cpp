// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/words/word_rules.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int letter_to_sound() { return kFailed; }

}  // namespace korvan
