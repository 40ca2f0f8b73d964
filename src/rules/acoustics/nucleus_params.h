// The nucleus pass and its vowel and sonorant target rules.
//
// nucleus_parameters (acoustics.h) visits the nuclei of a word; phone_parameters works on
// nucleus_left..nucleus_right, vowel_targets and the rules below on phone_left..phone_right.
// Each rule sets the formant targets of vars() (Hz, -1 = not set) and the few extra tracks of
// its phone, and is kDone unless an edit of its own failed.
#pragma once

namespace korvan {

int phone_parameters();
int vowel_targets();

int vowel_targets_i();
int vowel_targets_I();
int vowel_targets_e();
int vowel_targets_E();
int vowel_targets_A();
int vowel_targets_H();
int vowel_targets_X();
int vowel_targets_x();
int vowel_targets_a();
int vowel_targets_u();
int vowel_targets_U();
int vowel_targets_o();
int vowel_targets_c();
int vowel_targets_R();
int vowel_targets_y();
int vowel_targets_w();
int vowel_targets_l();
int vowel_targets_r();
int vowel_targets_n();

// The phone-pair source rules of the current nucleus: AV across its acoustic nucleus and the
// aspiration just before it.
int pair_source_rules();

// Not called by the pipeline: source and formant adjustments for experiments.
int acoustic_nucleus_pass(double factor);  // every acoustic nucleus lasts factor times as long
int lower_source_levels();                 // the current phone's source 3 dB softer
int formant_pair_rules();                  // formant and frication fixes between phone pairs

}  // namespace korvan
