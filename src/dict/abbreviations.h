// Abbreviations: a written abbreviation such as "ft" or "Dr" is replaced in inp by the words it
// stands for. The period after it is not part of the key and is left where it is, for the
// sentence-end rules to keep or remove.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// left..right encloses the letters of one word; a following period lies right of right. kDone
// when the word was replaced by its expansion; kFailed, with the tessel unchanged, when it is no
// abbreviation or its context rules the expansion out ("Dr" before a lower-case word is
// "drive", an abbreviation of the sentence-end list before a capital is left alone).
int lookup_abbr(SyncMark* left, SyncMark* right);

}  // namespace korvan
