/*
 * Passes word-set questions to the one installed lookup; for `none`, or with no lookup installed,
 * the answer is false.
 */
#include "tessel/notation/word_sets.h"

namespace korvan {
namespace {

struct WordSetState {
  WordSetLookup lookup = nullptr;
};

WordSetState the_state;

}  // namespace

void set_word_set_lookup(WordSetLookup lookup) { the_state.lookup = lookup; }

bool in_word_set(WordSet set, Stream s, SyncMark* a, SyncMark* b) {
  return set != WordSet::none && the_state.lookup != nullptr && the_state.lookup(set, s, a, b) != 0;
}

}  // namespace korvan
