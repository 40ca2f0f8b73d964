// The function-word list: whether a word is a function word ("the", "of", "would"), and the
// time it usually takes when spoken, for the estimate of a sentence's length.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

inline constexpr int kMembershipOnly = 0;
inline constexpr int kWithDuration = 1;

// left..right encloses the letters of one word (capitals already as lower-case letters marked
// upper). kDone when it is a function word; in kWithDuration mode duration := its duration in
// ms, in kMembershipOnly mode duration is left alone. kFailed, duration untouched, otherwise; a
// word that is a function word only in lower case ("may", not the month "May") is not one when
// it is capitalised inside an utterance.
int lookup_funct_words(SyncMark* left, SyncMark* right, int mode, int& duration);

}  // namespace korvan
