// Word sets: lists of words or roots, compiled into the dictionary file, that rules ask about.
//
// The rules name a set by what membership means (word_set_list.h); the number is the set's place
// in the dictionary file. The dictionary layer, which stands above the rules' run time, answers the
// question through the lookup it installs at start-up.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/word_set_list.h"

namespace korvan {

// Whether the tokens of stream s from a to b spell a key of the set. 1 or 0; a lookup that
// cannot evaluate its range aborts.
using WordSetLookup = int (*)(WordSet set, Stream s, SyncMark* a, SyncMark* b);

// Installs the lookup (null: no set holds anything).
void set_word_set_lookup(WordSetLookup lookup);
bool in_word_set(WordSet set, Stream s, SyncMark* a, SyncMark* b);

}  // namespace korvan
