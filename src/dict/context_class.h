// The context classifiers of the root and stress dictionaries. An entry with two readings
// ("record" the noun or the verb, "close" the adjective or the verb) calls one of them on its key
// and then tests vars().context_class: 0 no class found, else 1, 2 or 3 as the rules say. The
// key is a root between two inp marks; its prefix runs from word_left to the key, its ending from
// the key to word_right.
//
// Callers look only at context_class; the results are kDone when a class was given (or, in the
// two cases the rules name, left as it was) and kFailed with class 0 when none applied.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// By the ending, the previous word, the prefix and the next word: 1 or 2.
int classify_word_context(SyncMark* key_left, SyncMark* key_right);
// 3 before "ly" or "est", or after a word that asks for it.
int classify_ly_est(SyncMark* key_left, SyncMark* key_right);
// By the ending, the prefix, the previous word and whether the phrase is a question: 2 or 3.
int classify_phrase_context(SyncMark* key_left, SyncMark* key_right);

// The root's last-but-one phone e becomes X ("-ate" of a verb read as a noun), and the key's
// syllable becomes unstressed; kFailed, nothing changed, when that phone is not e.
int reduce_e_vowel(SyncMark* key_left, SyncMark* key_right);

// Stress on the first two syllables of the root (from root_left): code 1 gives the first 1,
// 2 the second 1, 3 the first 1 and the second 2, 4 the first 2 and the second 1. Another code,
// or a root of fewer than two syllables, changes nothing. The mark is not read. Always kDone.
int set_two_syllable_stress(SyncMark* mark, int code);

}  // namespace korvan
