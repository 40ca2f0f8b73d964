// Bracketed phonetic input: a word written in the phone alphabet between square brackets,
// "[1hE2lo]". Each character that names a phone gets that phone over it, so word pronunciation
// finds the phones already made; digits (stress marks, read later), blanks and any part in
// braces make none. A text that is no valid transcription is spelled instead.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

// a..b lies between "[" and its optional digit and the "]". Both in and out. Converts the text;
// on success new_words := 1 and a `morph` token `root` covers a..b; otherwise a moves left over
// the digits and the "[", b behind the "]", and the bracketed text is spelled. kDone.
int spr_word(Mark& a, Mark& b);

// Converts the characters from a up to the next "]" into phones and deletes the "]"; b (in: the
// position before the "]") := behind it. kFailed when the text holds no vowel phone, or holds a
// character that names no phone (written to cmdout); then no phone of it remains.
int spr_to_phones(SyncMark* a, Mark& b);

}  // namespace korvan
