// Field-list specifications: which fields of which streams a chart shows.
#include <new>

#include "tessel/core/access.h"

namespace korvan {
namespace {

struct SelectionPosition {
  int entry = 0;
  int field = 0;
};

// One position is shared by every walk, so only one walk can run at a time, and starting another
// restarts it.
SelectionPosition selection_position;

// Field 0 always comes first, then the nonzero bytes of the group in their order; zeros are
// dropped. With k = 3 and bytes 4, 0, 7 the count is 3 and the fields are 0, 4, 7.
bool fill_entry(FieldListEntry& e, int stream, const std::uint8_t* group, int k) {
  int count = 1;
  for (int i = 0; i < k; ++i) count += group[i] != 0 ? 1 : 0;
  e.stream = static_cast<std::uint8_t>(stream);
  e.field_count = static_cast<std::int16_t>(count);
  e.fields = new (std::nothrow) std::uint8_t[count];
  if (e.fields == nullptr) return false;
  e.fields[0] = 0;
  int at = 1;
  for (int i = 0; i < k; ++i) {
    if (group[i] != 0) e.fields[at++] = group[i];
  }
  return true;
}

bool fill_all_streams(FieldList* spec) {
  for (int s = 0; s < kStreamCount; ++s) {
    FieldListEntry& e = spec->entries[s];
    e.stream = static_cast<std::uint8_t>(s);
    e.field_count = get_field_count(stream_at(s));
    e.fields = new (std::nothrow) std::uint8_t[e.field_count];
    if (e.fields == nullptr) return false;
    for (int f = 0; f < e.field_count; ++f) e.fields[f] = static_cast<std::uint8_t>(f);
    // Counted only once its array exists, because field_list_free goes by count when it deletes
    // the arrays.
    spec->count = static_cast<std::int16_t>(s + 1);
  }
  return true;
}

}  // namespace

// The text is a group count, then per group a stream byte, a length k and k field bytes. Bytes 1,
// 5, 2, 3, 0 give one entry: stream 5 with fields 0 and 3. A count of 0 selects every field of
// every stream.
int field_list_build(FieldList* spec, const std::uint8_t* text) {
  const int n = text[0];
  const int entries = n == 0 ? kStreamCount : n;
  spec->count = 0;
  spec->entries = new (std::nothrow) FieldListEntry[entries]();
  if (spec->entries == nullptr) return 0;
  bool ok = true;
  if (n == 0) {
    ok = fill_all_streams(spec);
  } else {
    const std::uint8_t* group = text + 1;
    for (int i = 0; i < n && ok; ++i) {
      ok = fill_entry(spec->entries[i], group[0], group + 2, group[1]);
      if (ok) spec->count = static_cast<std::int16_t>(i + 1);
      group += 2 + group[1];
    }
  }
  if (ok) return 1;
  field_list_free(spec);
  return 0;
}

// The null pointer and zero count left behind make a second call harmless.
void field_list_free(FieldList* spec) {
  if (spec->entries != nullptr) {
    for (int i = 0; i < spec->count; ++i) delete[] spec->entries[i].fields;
  }
  delete[] spec->entries;
  spec->entries = nullptr;
  spec->count = 0;
}

int field_list_total(const FieldList* spec) {
  int total = 0;
  for (int i = 0; i < spec->count; ++i) total += spec->entries[i].field_count;
  return total;
}

int field_selection_first(const FieldList* spec, int* stream, int* field) {
  selection_position = SelectionPosition{};
  if (spec->count == 0 || spec->entries[0].field_count == 0) return 0;
  *stream = spec->entries[0].stream;
  *field = spec->entries[0].fields[0];
  return 1;
}

// Steps before it reads, so field_selection_first must deliver the first pair. Entries with 2 and
// 1 fields give two further pairs, then 0.
int field_selection_next(const FieldList* spec, int* stream, int* field) {
  SelectionPosition& p = selection_position;
  if (p.entry >= spec->count) return 0;
  if (++p.field >= spec->entries[p.entry].field_count) {
    p.field = 0;
    if (++p.entry >= spec->count) return 0;
  }
  const FieldListEntry& e = spec->entries[p.entry];
  if (e.field_count == 0) return 0;
  *stream = e.stream;
  *field = e.fields[p.field];
  return 1;
}

}  // namespace korvan
