// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/prosody/prosody.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int phrase_intonation() { return kFailed; }
int phrase_intonation_all() { return kFailed; }

}  // namespace korvan
