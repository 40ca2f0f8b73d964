// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/acoustics/acoustics.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int consonant_targets_pass(SyncMark*, SyncMark*) { return kFailed; }
int formant_tracks() { return kFailed; }

}  // namespace korvan
