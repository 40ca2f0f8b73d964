/*
 * Keeps the fixed-size table that maps lfile names to indexes, and the single state object that
 * the other lfile sources reach through lfile_table. lfile_init must run first, as until then the
 * table has no entries and each definition fails. An entry is free when its name is empty, and an
 * undefined index is handed out again.
 */
#include <cstdlib>
#include <cstring>
#include <new>

#include "tessel/io/lfile_table.h"

namespace korvan {
namespace {

constinit LfileTable the_lfiles;

// The order must agree with the values of BuiltinLfile, which lfile_builtin uses as positions in
// the array filled from these names.
constexpr const char* kBuiltinNames[] = {"pgmin", "pgmout", "cmdin", "cmdout", "prompt", "prmout"};

bool same_name(const LogicalFile& entry, const char* name) {
  // Compares only as many characters as lfile_define stores, so a longer name still finds its
  // shortened entry.
  return std::strncmp(entry.name, name, kLfileNameChars) == 0;
}

int first_free_entry() {
  for (int i = 0; i < lfile_table().count; ++i) {
    if (lfile_table().entries[i].name[0] == '\0') return i;
  }
  return kNoLfile;
}

}  // namespace

LfileTable& lfile_table() { return the_lfiles; }

LogicalFile* lfile_entry(int index) {
  if (index < 0 || index >= lfile_table().count) return nullptr;
  return &lfile_table().entries[index];
}

char* copy_name(const char* name) {
  std::size_t size = std::strlen(name) + 1;
  auto* copy = new (std::nothrow) char[size];
  if (copy != nullptr) std::memcpy(copy, name, size);
  return copy;
}

int lfile_init(int count, LfileReporter reporter) {
  lfile_reset();
  // Must follow lfile_reset, which clears the reporter as well.
  lfile_table().reporter = reporter;
  if (count <= 0) return 0;
  lfile_table().entries = new (std::nothrow) LogicalFile[count]{};
  if (lfile_table().entries == nullptr) return 0;
  lfile_table().count = count;
  for (std::size_t i = 0; i < lfile_table().builtin.size(); ++i) {
    int index = lfile_define(kBuiltinNames[i]);
    // With a count of 4, the first four names take entries 0 to 3, "prompt" finds none free and
    // the result is 0.
    if (index == kNoLfile) return 0;
    lfile_table().builtin[i] = index;
  }
  return 1;
}

void lfile_reset() {
  LfileTable& table = lfile_table();
  for (int i = 0; i < table.count; ++i) {
    if (table.entries[i].name[0] != '\0') lfile_undefine(i);
  }
  delete[] table.entries;
  // Output files that no lfile holds any more are already gone; free any left behind.
  while (table.outputs != nullptr) {
    OutputFile* next = table.outputs->next;
    delete[] table.outputs->name;
    delete table.outputs;
    table.outputs = next;
  }
  table = LfileTable{};
}

int lfile_define(const char* name) {
  if (name == nullptr || name[0] == '\0') return kNoLfile;
  if (lfile_find(name) != kNoLfile) {
    lfile_report("LFILE", "%s is already defined", name);
    return kNoLfile;
  }
  int index = first_free_entry();
  if (index == kNoLfile) {
    lfile_report("LOGIO",
                 "There are too many interactive lfiles; use a bigger -lfiles argument on the "
                 "TesselTools command line");
    return kNoLfile;
  }
  LogicalFile& entry = lfile_table().entries[index];
  // The line buffer is secured before the entry is touched, so on failure the entry stays free.
  TextBuffer* line = entry.line != nullptr ? textbuf_clear(entry.line) : textbuf_create(0);
  if (line == nullptr) return kNoLfile;
  entry = LogicalFile{};
  // The entry was just zeroed and has one character more than is copied, so the name always ends
  // in a null.
  std::strncpy(entry.name, name, kLfileNameChars);
  entry.line = line;
  return index;
}

int lfile_find(const char* name) {
  if (name == nullptr || name[0] == '\0') return kNoLfile;
  for (int i = 0; i < lfile_table().count; ++i) {
    const LogicalFile& entry = lfile_table().entries[i];
    if (entry.name[0] != '\0' && same_name(entry, name)) return i;
  }
  return kNoLfile;
}

int lfile_builtin(BuiltinLfile which) {
  return lfile_table().builtin[static_cast<std::size_t>(which)];
}

void lfile_undefine(int index) {
  LogicalFile* entry = lfile_entry(index);
  if (entry == nullptr) return;
  remove_all_files(*entry);
  textbuf_free(entry->line);
  *entry = LogicalFile{};
}

// The built-in names are defined first, so after a successful lfile_init the last has index 5 and
// this gives 6.
int lfile_builtin_count() { return lfile_builtin(BuiltinLfile::prmout) + 1; }

const char* lfile_name(int index) {
  const LogicalFile* entry = lfile_entry(index);
  return (entry == nullptr || entry->name[0] == '\0') ? nullptr : entry->name;
}

}  // namespace korvan
