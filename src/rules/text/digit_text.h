// Small questions and edits about digits in inp that the number readers and the phrase ends
// share with each other.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/notation/literals.h"

namespace korvan {

// 0 to 9 for a digit character, -1 for anything else (or none).
int digit_of(const Token* t);
// The digit after p, or -1.
int digit_after(SyncMark* p);
// The mark behind the run of digits after p; p itself when no digit follows.
SyncMark* behind_digits(SyncMark* p);
// The mark before the n characters left of p (across empty marks); null when there are fewer.
SyncMark* back_chars(SyncMark* p, int n);
// Inserts the text immediately left of m, behind a new mark, so that m stays right of it.
void insert_before(SyncMark* m, const LetterString& text);

}  // namespace korvan
