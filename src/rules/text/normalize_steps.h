// The rules of normalize_input, one item kind each, shared by its source files. Each takes the
// item that starts after `start` (whose first character is `c`) and sets `end` behind what it
// did; the caller returns kDone whatever they do.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/notation/variables.h"

namespace korvan {

// False when the spelling modes ended before anything was spelled: the item is read as usual.
bool normalize_spelling_mode(SyncMark* start, Mark& end);
void normalize_apostrophe(SyncMark* start, Token* c, Mark& end);
void normalize_letters(SyncMark* start, Mark& end);
void normalize_digits(SyncMark* start, Mark& end);
void normalize_sign_before_digit(SyncMark* start, Token* c, Mark& end);
void normalize_slash(SyncMark* start, Token* c, Mark& end);
void normalize_punctuation(SyncMark* start, Token* c, Mark& end);
void normalize_dash(SyncMark* start, Token* c, Mark& end);
// The brackets, quotes and "$"; false when c is none of them.
bool normalize_bracket_or_quote(SyncMark* start, Token* c, Mark& end);

// No word has been made in this sentence yet.
bool no_word_yet();

}  // namespace korvan
