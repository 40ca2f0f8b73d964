// The tables the lexicon compiler generates for the library, besides the directory of
// dict_file.h: for each dictionary its plain entries and, by label, which plain entry a label
// selects.
#pragma once

#include <cstdint>
#include <span>

#include "dict/plain_entries.h"

namespace korvan {

struct PlainTable {
  std::span<const PlainEntry> entries;
  std::span<const std::int16_t> by_label;  // by_label[label]: 1 + the entry's index, 0 for none
};

// kDictCount tables, in dictionary order; generated.
std::span<const PlainTable> plain_tables();

}  // namespace korvan
