// The procedures of word pronunciation that other files call: the driver that the sentence
// pipeline runs per word group, the stages of the normal road inside one word, and the tools
// with which dictionary entries and the name rule sets write stress.
//
// Every one is a rule procedure: kDone when it held, kFailed otherwise; most callers ignore the
// result, so what a failed procedure inserted before failing stays. In/out marks are
// PointerVar& (a local Mark or a global of vars()). Single-threaded, like the rule run time.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"

namespace korvan {

// The driver and morphology.

// Pronounces the words from group_left to words_right, one by one.
int pronounce_words();
// The normal road for the word word_left..word_right.
int pronounce_word();
// Nucleus tokens, and the stress field of every phone, of the word word_left..word_right.
int mark_nuclei();
int phone_stress();
// Morphs of the current word: whole-word and root lookups, prefixes, suffixes, compounds.
int morph_decompose();
int root_lookup(PointerVar& left, SyncMark* right);
int es_stem();
int mark_suffix(PointerVar& end);
int restore_y_stem(SyncMark* p);
// Spelling tests of morphology: the letters l..r spell one syllable ("strength", "boat",
// "apple"); the consonant letters from p, up to a vowel letter or y, begin a syllable ("str" of
// "string"); the root's first vowel letter ends a syllable.
int stem_shape_ok(SyncMark* l, SyncMark* r);
int onset_ok(SyncMark* p);
int test_root_vowel();
// Hands the dictionary procedures the word rules they call back into.
void install_word_callbacks();

// Letters to sounds: phones for every root morph of the current word that has none.
int letter_to_sound();

// Syllables, stress and phone rewrites.
int syllabify();
// Syllables of the phones a..b, counted on from syllable_count (the name rule sets).
int mark_syllables(SyncMark* a, SyncMark* b);
// The current root begins with a letter sequence of a prefix (the letter rule of s asks).
int has_prefix();
// Unstresses and reduces a function word just pronounced from the function-word dictionary.
int reduce_function_word();
int assign_stress();
int spr_stress();
int syllable_vowel(SyncMark* p, PointerVar& a, PointerVar& b);
int set_syllable_stress(int value, SyncMark* a, SyncMark* b);
int set_stress_weighted(int value, SyncMark* a, SyncMark* b);
int set_stress_weighted_skip(int value, SyncMark* a, SyncMark* b);
int reduce_vowels();
int stressed_vowel_rules();
// phone_split over word_left..word_right with no boundary streams; succeeds.
int run_phone_split();
int phone_split();
int cross_word_rules();

// The whole-word letter rule sets of names and of simple spelling.
int romanized_name_rules();
int simple_letter_rules();
int slavic_name_rules();
int spanish_name_rules();

}  // namespace korvan
