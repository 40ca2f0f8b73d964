// Looking ranges of the tessel up in the compiled dictionaries.
//
// A key is the run of field-0 values of one stream between two sync marks (input characters of
// `inp`, one byte each), never character codes. The rule operations look at the tokens between
// the machine's LEFT and RIGHT; the library routines take the two marks themselves. A dictionary
// procedure is written, for example,
//
//   set_left_right(&l, &r);
//   if (dict_lookup(Dict::compounds, &split) != 0) return kFailed;   // not a key
//   if (const PlainEntry* e = plain_entry(Dict::compounds, found_label())) {
//     set_left_right(&l, &r);
//     return proc.done(insert_plain_entry(*e));
//   }
//   switch (found_label()) { case entry::compounds::two_roots: ... }
//
// Lookups allocate nothing. Single-threaded, like the rest of the rule run time.
#pragma once

#include <cstdint>
#include <optional>

#include "dict/dictionaries.h"
#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"
#include "tessel/notation/word_set_list.h"

namespace korvan {

// What a translation dictionary stores behind a key: two split counts (kNoSplit for none) and
// the entry label that selects the key's code in the dictionary's procedure.
struct DictEntryValue {
  std::uint8_t split1 = 0;
  std::uint8_t split2 = 0;
  std::int16_t label = 0;
};

inline constexpr std::uint8_t kNoSplit = 255;

// Rule operations: 0 success, nonzero the statement fails.

// Looks LEFT..RIGHT up in d. A hit (0) records the entry's label for goto_entry_label and
// found_label, and binds each split variable given to the mark that lies split-count tokens right
// of LEFT (empty marks not counted; LEFT itself for 0; left alone for kNoSplit). This binding is
// not undone by backtracking. A miss is 1. LEFT or RIGHT that cannot be evaluated aborts.
int dict_lookup(Dict d, PointerVar* split1 = nullptr, PointerVar* split2 = nullptr);

// Sends the calling procedure's next dispatch to the label of the last hit: the pending label
// := found_label(). Always 2.
int goto_entry_label();

// The entry label of the last successful dict_lookup.
std::int16_t found_label();

// 0 when the tokens of s between LEFT and RIGHT spell a key of the set, else 1. LEFT or RIGHT
// that cannot be evaluated aborts.
int in_word_set(Stream s, WordSet set);

// Library routines.

// 1 when the tokens of s from left to right spell a key of the set, else 0. A mark not defined in
// s is reported under "DICT" (which raises the abort flag) and counts as absent.
int dict_contains(SyncMark* left, SyncMark* right, WordSet set, Stream s);

// The entry of the key that the tokens of d's key stream from left to right spell, or none.
std::optional<DictEntryValue> dict_translate(SyncMark* left, SyncMark* right, Dict d);

// The hook of the rules' own word-set test, installed when the dictionaries are loaded.
int word_set_lookup(WordSet set, Stream s, SyncMark* a, SyncMark* b);

}  // namespace korvan
