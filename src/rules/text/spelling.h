// Spelling out: reading characters one by one, each replaced by its spoken name (" asterisk",
// " bee", or " bravo" with the spelling alphabet on). The three walks differ only in where they
// stop. All return kDone and set read_next_chunk to 0; a character the names decline stays as
// it is and the walk goes on behind it.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// Spells from a as long as the characters belong to one token of text: the first character
// always, then up to a blank, a "." that ends the input, or punctuation followed by a blank or
// the end of the input. b := where it stopped (input_start when it ran to the end of the stream).
int spell_token(SyncMark* a, Mark& b);
// Spells every character between a and b.
int spell_letters(SyncMark* a, SyncMark* b);
// spell_token for a lone symbol or punctuation mark.
int spell_symbol(SyncMark* a, Mark& b);

}  // namespace korvan
