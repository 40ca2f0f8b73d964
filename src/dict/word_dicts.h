// The dictionary procedures of word pronunciation: whole words, roots and names with their
// phones, function and frequent words with their syllables, the stress dictionaries and their
// context classifiers, prefixes, suffixes and compounds.
//
// Each looks the inp letters between its marks up in its dictionary and runs the entry's code:
// kDone on a hit whose entry applied, kFailed, changing nothing, on a miss. In/out marks are
// PointerVar& (a local Mark or a global of vars()). Single-threaded, like the rule run time.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"

namespace korvan {

// Whole words and roots: the entry's phones over left..right; some entries of words choose by
// the next word or move word_right over a clitic, so left is in/out.
int lookup_words(PointerVar& left, SyncMark* right);
int lookup_roots1(PointerVar& left, SyncMark* right);
int lookup_roots2(PointerVar& left, SyncMark* right);
int lookup_pnames(PointerVar& left, SyncMark* right);

// Function words and frequent words: phones, syllables, nuclei and phone stress of the word
// word_left..word_right.
int lookup_functwords(SyncMark* left, SyncMark* right);
int lookup_freqwords(SyncMark* left, SyncMark* right);

// Stress of the root left..right.
int lookup_multi_stress(SyncMark* left, SyncMark* right);
int lookup_except_stress(SyncMark* left, SyncMark* right);

// Affixes and categories.
int lookup_gram_category(SyncMark* left, SyncMark* right);
int lookup_prod_prefixes(SyncMark* left, SyncMark* right);
int lookup_ess_suffix(SyncMark* left, SyncMark* right);
int lookup_compounds(SyncMark* left, SyncMark* right);
inline constexpr int kSuffixPhones = 0;  // lay the suffix's phones
inline constexpr int kSuffixTest = 1;    // membership only
int lookup_suffixes(SyncMark* left, SyncMark* right, int mode);

// Compounds of the current root root_left..root_right.
int split_compound();
int split_compound_by_sets();
int split_into_roots(SyncMark* split);

}  // namespace korvan
