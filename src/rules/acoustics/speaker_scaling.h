// The speaker-scaling family behind speaker_scaling, formant_scaling and parameter_limits
// (acoustics.h). Each works on the tracks of word_left..word_right with current_voice, and is
// kDone unless stated.
#pragma once

namespace korvan {

// The female voice's vowel formants, raised by band and by whether a back vowel is near.
int vowel_formant_scaling();
// A hook after the vowel formants; it does nothing.
int formant_scaling_stub();

// Not called by the pipeline: alternative scalings and source adjustments for experiments.
int per_vowel_formant_scaling();  // F1..F3 by the vowel at each token's start
int voicing_amplitude_pass();     // strong voicing of the word 4 dB softer
int tracheal_marks();             // FTP and FTZ over the whole tessel from the word's mean F0
int tracheal_marks_h();           // FTP and FTZ under each F0 target of the word

// F0 and formants of the word scaled by a head size; hed_size 5.0 is neutral. Exposed so that
// the factor can be tested as a function of the head size.
double head_size_factor(double hed_size);

}  // namespace korvan
