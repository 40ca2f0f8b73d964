// The token dictionary: tokens read as other text ("49ers" is "forty niners", "II" is "two"),
// and a stress command put before the second word of some fixed pairs ("post office") so that
// it is read without stress. It runs on a run of letters and digits as soon as it is read,
// before any normalisation.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// left..right encloses one run of letters and digits in inp. kFailed (nothing changed) when the
// run is no key; otherwise its entry runs and the result is kDone, whether or not the entry's
// context held. A replacement that holds several words sets sentence_counter, so that the
// driver normalises them before it reads on.
int lookup_tok_dict(SyncMark* left, SyncMark* right);

// Inserts the inline command back quote, 0, blank immediately left of mark, behind a new mark so
// that mark stays right of it; sentence_counter := 1. kDone.
int insert_text_annotation(SyncMark* mark);

}  // namespace korvan
