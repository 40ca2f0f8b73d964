// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/prosody/prosody.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int assign_durations() { return kFailed; }
int consonant_durations() { return kFailed; }
int nucleus_durations() { return kFailed; }
int estimate_word_durations(double*, SyncMark*, SyncMark*) { return kFailed; }

}  // namespace korvan
