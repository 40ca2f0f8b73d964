// The input normaliser: the sentence driver reads the host's text into `inp` one character per
// token and calls normalize_input again and again, each time on the text right of the point
// reached. Each call takes one item there (a run of blanks, an inline command, a word, a number,
// a bracketed phonetic word, a punctuation mark or another symbol), rewrites it in place (a
// symbol becomes its spoken name, "/" a word, an all-capitals word letter names, the period of
// an abbreviation goes) and returns the position behind it. When the item produced letters,
// new_words is 1 and the driver has make_word_tokens turn them into words; when it ended a
// sentence, sentence_complete is 1.
//
// All are rule procedures: kDone (0) or kFailed (90); only trailing_punct fails.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// Normalises the one item after start; end := behind what was done (unchanged when nothing
// follows start).
int normalize_input(SyncMark* start, Mark& end);
// Makes the words of the letters between a and b.
int make_word_tokens(SyncMark* a, SyncMark* b);
// Offers each run of letters and digits between a and b to the user dictionary maindict.txt
// and, when it does not know the run, to the token dictionary.
int letter_runs(SyncMark* a, SyncMark* b);
// Prepares the next sentence.
int reset_sentence();
// kDone when the punctuation at a ends a sentence; b := behind it (and a closing quote).
int trailing_punct(SyncMark* a, Mark& b);
int trailing_punct(SyncMark* a);

// The steps of making one word between word_left and word_right.
int start_word();
int check_function_word();
int default_accents();
int default_accent();
int reset_word_vars();

// The driver's calls, with the driver's own marks: the item's end goes to chunk_right.
int normalize_stage(SyncMark* from, SyncMark* to);

}  // namespace korvan
