/*
 * Finds the plain entry for a label and writes its values into its stream, symbols as a string and
 * numbers as encoded integers.
 */
#include "dict/plain_entries.h"

#include <algorithm>

#include "dict/lexicon_tables.h"
#include "tessel/machine/edits.h"

namespace korvan {

const PlainEntry* plain_entry(Dict d, int label) {
  std::span<const PlainTable> tables = plain_tables();
  auto i = static_cast<std::size_t>(index_of(d));
  if (i >= tables.size() || label < 0) return nullptr;
  const PlainTable& table = tables[i];
  if (static_cast<std::size_t>(label) >= table.by_label.size()) return nullptr;
  // The index is stored plus one: 3 selects entries[2], and 0 means no plain entry.
  int entry = table.by_label[static_cast<std::size_t>(label)];
  return entry == 0 ? nullptr : &table.entries[static_cast<std::size_t>(entry - 1)];
}

int insert_plain_entry(const PlainEntry& entry) {
  if (entry.numbers.empty()) {
    return insert_string(entry.stream, entry.symbols, RangeMode::two_point);
  }
  // The machine's literal integers: two bytes each, big-endian sign and magnitude.
  std::uint8_t literal[2 * kMaxPlainValues];
  std::size_t n = 0;
  // Taking 255 values at most keeps n within the 510 bytes of literal.
  for (std::int16_t v :
       entry.numbers.first(std::min<std::size_t>(entry.numbers.size(), kMaxPlainValues))) {
    int magnitude = v < 0 ? -v : v;
    // -300 has magnitude 0x012C and becomes 0x81 0x2C; +300 becomes 0x01 0x2C.
    literal[n++] = static_cast<std::uint8_t>((v < 0 ? 0x80 : 0) | (magnitude >> 8));
    literal[n++] = static_cast<std::uint8_t>(magnitude & 0xFF);
  }
  return insert_ints(entry.stream, Bytes(literal, n), RangeMode::two_point);
}

}  // namespace korvan
