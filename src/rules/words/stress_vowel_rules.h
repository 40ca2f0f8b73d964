// The pieces of the stressed-vowel rules that their two files share.
#pragma once

#include "rules/words/syllab_marks.h"

namespace korvan::vowel_rules {

// A syllable whose value is not 0.
bool stressed(Syl s);
// The root begins (ends) with letters that match p.
bool root_begins(const LetterPattern& p);
bool root_ends(const LetterPattern& p);
// The syllable that ends at the place m, or empty.
Syl syllable_ending_at(SyncMark* m);

// The fix-ups of words that the letter rules read.
void letter_rule_fixes();
// Rule 21 (/y/ before u) and rules 22 to 24 (-ary, -ist, /R/ before a reduced vowel).
void u_after_consonant();
void final_syllable_fixes();

}  // namespace korvan::vowel_rules
