// Placeholders until the procedures are written; each is removed with its procedure.
#include "dict/word_dicts.h"
#include "tessel/notation/procedure.h"

namespace korvan {

// kFailed is also the answer for a word the dictionary lacks, so callers take their path for a
// miss; left keeps its mark.
int lookup_words(PointerVar&, SyncMark*) { return kFailed; }
int lookup_roots1(PointerVar&, SyncMark*) { return kFailed; }
int lookup_roots2(PointerVar&, SyncMark*) { return kFailed; }
int lookup_pnames(PointerVar&, SyncMark*) { return kFailed; }
int lookup_functwords(SyncMark*, SyncMark*) { return kFailed; }
int lookup_freqwords(SyncMark*, SyncMark*) { return kFailed; }
int lookup_multi_stress(SyncMark*, SyncMark*) { return kFailed; }
int lookup_except_stress(SyncMark*, SyncMark*) { return kFailed; }
int lookup_gram_category(SyncMark*, SyncMark*) { return kFailed; }
int lookup_prod_prefixes(SyncMark*, SyncMark*) { return kFailed; }
int lookup_ess_suffix(SyncMark*, SyncMark*) { return kFailed; }
int lookup_compounds(SyncMark*, SyncMark*) { return kFailed; }
// The mode makes no difference here: kSuffixPhones lays no phones and kSuffixTest finds no member.
int lookup_suffixes(SyncMark*, SyncMark*, int) { return kFailed; }
int split_compound() { return kFailed; }
int split_compound_by_sets() { return kFailed; }
// Fails without looking at the split mark, so the root's marks and streams stay as they were.
int split_into_roots(SyncMark*) { return kFailed; }

}  // namespace korvan
