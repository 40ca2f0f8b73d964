// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/words/word_rules.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int romanized_name_rules() { return kFailed; }
int simple_letter_rules() { return kFailed; }
int slavic_name_rules() { return kFailed; }
int spanish_name_rules() { return kFailed; }

}  // namespace korvan
