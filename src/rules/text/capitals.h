// All-capitals words: whether a run of capitals is spelled as initials ("BBC", "NTSB") or read as
// a word ("NASA", "STRIP"), judged by its length, its vowels and the consonant clusters at its
// start and end against those English words allow.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// s..e encloses two or more capital letters of inp. kDone (0) when they are to be spelled,
// kFailed when they are to be read as a word. Changes nothing.
int caps_to_spell(SyncMark* s, SyncMark* e);

}  // namespace korvan
