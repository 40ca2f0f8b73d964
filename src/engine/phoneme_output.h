// The phonetic transcription of each sentence, written to sprout: every word in square brackets,
// a stress digit (1, 2 or 0) before each syllable and its phone symbols after it, words apart by
// one blank, and the punctuation of each phrase after its last word:
//
//   [1hEl0o] [1w R l d].      ("hello world.", blanks added here only for reading)
//
// A few phone pairs are written as one symbol (a y as "Y", t S as "C"), a flap as the stop it
// stands for and a glottal stop as "t".
//
// Streaming renders and deletes the first words of a sentence before its last group has been
// pronounced, so the words are collected group by group, as soon as each group is pronounced,
// and the whole sentence is written once, after its last group. One collector, owned by
// phoneme_output.cpp.
#pragma once

#include <string>

#include "tessel/core/tessel.h"

namespace korvan {

// Adds the words before `to` not collected yet, with the punctuation of the phrases they finish.
int collect_phonemes(SyncMark* to);
// Writes what was collected to sprout, and starts the next sentence's collection. Always
// succeeds (0).
int write_phonemes();
// Forgets what was collected (at a restart, and for tests).
void reset_phoneme_output();

// The transcription of the sentence words after word number `after` (for tests).
std::string transcribe_sentence(int after);

}  // namespace korvan
