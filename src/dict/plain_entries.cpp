#include "dict/plain_entries.h"

#include "dict/lexicon_tables.h"

namespace korvan {

const PlainEntry* plain_entry(Dict d, int label) {
  std::span<const PlainTable> tables = plain_tables();
  auto i = static_cast<std::size_t>(index_of(d));
  if (i >= tables.size() || label < 0) return nullptr;
  const PlainTable& table = tables[i];
  if (static_cast<std::size_t>(label) >= table.by_label.size()) return nullptr;
  int entry = table.by_label[static_cast<std::size_t>(label)];
  return entry == 0 ? nullptr : &table.entries[static_cast<std::size_t>(entry - 1)];
}

}  // namespace korvan
