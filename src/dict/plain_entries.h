// The plain entries of the translation dictionaries: an entry that only writes one string of
// values (phones, input characters, or numbers such as syllable stresses) over the looked-up
// range. The lexicon compiler generates their tables from the same lexicon files as the
// dictionary file, so a label and its string cannot disagree.
//
// The labels of entries whose code a dictionary procedure writes itself are generated too, as
// constants of dict/entry_labels.h named as in the lexicon: entry::words::have_to.
#pragma once

#include <cstdint>
#include <span>

#include "dict/dictionaries.h"
#include "tessel/core/schema.h"

namespace korvan {

struct PlainEntry {
  Stream stream;                          // phone, inp, or a stream of 16-bit integers
  std::span<const std::uint8_t> symbols;  // value indices of phone or inp, in order
  std::span<const std::int16_t> numbers;  // the integers of any other stream
};

inline constexpr int kMaxPlainValues = 255;

// The plain entry that label selects in d; null for a label that is not a plain entry.
const PlainEntry* plain_entry(Dict d, int label);

// Writes the entry's values over LEFT..RIGHT of its stream, one token each with new marks between
// them, as an edit of the rule machine: 0 done, 1 when the range cannot be formed.
int insert_plain_entry(const PlainEntry& entry);

}  // namespace korvan
