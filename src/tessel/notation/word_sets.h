// Word sets: lists of words or roots, compiled into the dictionary file, that rules ask about.
//
// The rules name a set by what membership means; the number is the set's place in the
// dictionary file. The dictionary layer, which stands above the rules' run time, answers the
// question through the lookup it installs at start-up.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

enum class WordSet : std::uint8_t {
  none = 0,
  ch_as_k = 14,           // roots where "ch" is /k/ and a root-initial "sch" is /sk/: chorus
  ch_as_sh = 15,          // roots where "ch" is /S/: chef
  g_stays_hard = 16,      // roots where g before e, i, y stays /g/: get
  final_re_as_er = 17,    // roots whose final "re" reads /R/: centre
  s_as_z = 18,            // roots where s between vowel letters is /z/: rose
  always_spelled = 28,    // all-capital words that are always spelled
  apostrophe_words = 30,  // words that begin with an apostrophe and stay words: 'tis
};

// Whether the tokens of stream s from a to b spell a key of the set. 1 or 0; a lookup that
// cannot evaluate its range aborts.
using WordSetLookup = int (*)(WordSet set, Stream s, SyncMark* a, SyncMark* b);

// Installs the lookup (null: no set holds anything).
void set_word_set_lookup(WordSetLookup lookup);
bool in_word_set(WordSet set, Stream s, SyncMark* a, SyncMark* b);

}  // namespace korvan
