// Phrase and sentence ends: punctuation after a word closes an intonation phrase, a sentence, or
// nothing (then it is spelled by name). Closing a phrase gives it its tones and nuclear accent,
// an inton_phr token, and a pause phone with its duration; closing a sentence adds the sentence
// token and tells the sentence driver that a sentence is complete.
//
// Also here: the small tests that the normaliser shares, the word end, the ellipsis and the
// period after an abbreviation. Procedures return kDone or kFailed.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// a is the mark before the punctuation, b (in and out) behind it; on return b lies behind what
// was taken. kFailed when the mark was spelled instead of ending anything.
int sentence_end(SyncMark* a, Mark& b);
// a..b is the punctuation ending the phrase, whose class sentence_end has set.
int phrase_accents(SyncMark* a, SyncMark* b);
int close_phrase(SyncMark* a, SyncMark* b);
int close_sentence(SyncMark* a, SyncMark* b);

// Optional blanks and exactly three periods after a; b := behind the periods. Notes when they end
// the input read so far (ellipsis_at_end).
int ellipsis(SyncMark* a, Mark& b);
// A word ends at p: a blank, punctuation, the end of the input, "-", a double quote, ")", "]",
// "/", or an apostrophe followed by a word end comes next.
int scan_word_end(SyncMark* p);
// a..b is a word followed by its period; when it is an abbreviation, it is expanded and the
// period removed (or kept, b before it, when it also ends the sentence). b (out).
int abbreviation_period(SyncMark* a, Mark& b);
// The word before p is one of those that keep a unit after "one" in the plural.
int check_previous_word(SyncMark* p);

}  // namespace korvan
