// Placeholders until the procedures are written; each is removed with its procedure.
#include "rules/acoustics/acoustics.h"
#include "tessel/notation/procedure.h"

namespace korvan {

int acoustic_nuclei(SyncMark*, SyncMark*, int*) { return kFailed; }
int nucleus_parameters(SyncMark*, SyncMark*) { return kFailed; }
int voice_source_tracks() { return kFailed; }
int default_tracks() { return kFailed; }
int speaker_scaling() { return kFailed; }
int formant_scaling() { return kFailed; }
int parameter_limits() { return kFailed; }
int reset_param_streams() { return kFailed; }

}  // namespace korvan
