// Acoustic targets and parameter tracks, as the sentence pipeline runs them: the acoustic
// nuclei per word group, then per word the consonant and nucleus targets, the source tracks,
// the defaults, and the voice's scaling and limits.
//
// Every one is a rule procedure: kDone when it held, kFailed otherwise; the pipeline ignores
// the results. Single-threaded, like the rule run time.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// Per word group: acoust_nuc tokens over every nucleus of from..to; hiatus is passed in and
// out (1 when the last acoustic nucleus ran straight into a vowel).
int acoustic_nuclei(SyncMark* from, SyncMark* to, int* hiatus);

// Per word, from..to being word_left..word_right.
int consonant_targets_pass(SyncMark* from, SyncMark* to);
int nucleus_parameters(SyncMark* from, SyncMark* to);
int voice_source_tracks();
int default_tracks();
int speaker_scaling();
int formant_scaling();
int parameter_limits();
// Starts every parameter stream cleanly at the utterance's first word.
int reset_param_streams();

// The F1 to F5 tokens of the current phone from the formant targets of vars().
int formant_tracks();

}  // namespace korvan
