/*
 * Reads the word sets and dictionaries that a layout names from one file into a single static
 * state, which the lookups then use. Loading first resets that state, then opens the file,
 * installs the word-set hook and takes each record down one path: size, allocate, read, check,
 * keep. The first record that fails ends the load, while the blobs before it, the open file and
 * the hook stay until the next reset.
 */
#include "dict/dict_file.h"

#include <cstring>
#include <new>

#include "dict/dict_lookup.h"
#include "dict/dict_search.h"
#include "tessel/io/error.h"
#include "tessel/notation/word_sets.h"

namespace korvan {
namespace {

constexpr const char* kTag = "DICTINIT";

DictFileState the_dict_file;

// The element width and GAP value of the key stream's field 0.
void set_element_kind(Stream key_stream, LoadedBlob* blob) {
  FieldType type = stream_value_type(key_stream);
  blob->element_width = static_cast<std::uint8_t>(field_width(type));
  std::memset(blob->undefined, 0, sizeof blob->undefined);
  if (type == FieldType::int16) std::memcpy(blob->undefined, &kGapInt, sizeof kGapInt);
  if (type == FieldType::real) std::memcpy(blob->undefined, &kGapReal, sizeof kGapReal);
}

bool read_blob(std::FILE* file, std::uint32_t offset, std::uint8_t* data, std::uint32_t size) {
  if (file == nullptr || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(data, 1, size, file) == size;
}

int load_records(std::span<const DictRecordLayout> records, bool translation,
                 std::span<LoadedBlob> blobs) {
  // Fewer records than slots is allowed: the slots left over keep null data, which the lookups
  // treat as holding nothing.
  if (records.size() > blobs.size()) return report_error(kTag, "Dictionary file corrupted");
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!dict_load(records[i], translation, &blobs[i])) return 0;
  }
  return 1;
}

}  // namespace

DictFileState& dict_file_state() { return the_dict_file; }

int dict_load_all() { return dict_load_all_from(compiled_dict_layout()); }

int dict_load_all_from(const DictLayout& layout) {
  DictFileState& s = dict_file_state();
  dict_file_reset();
  s.layout = &layout;
  // With nothing to load, success comes without opening the file, so it need not exist.
  if (layout.word_sets.empty() && layout.dictionaries.empty()) return 1;
  s.file = std::fopen(layout.file_name, "rb");
  if (s.file == nullptr) {
    return report_error(kTag, "Can't find the dictionary file (%s)", layout.file_name);
  }
  set_word_set_lookup(word_set_lookup);
  if (!load_records(layout.word_sets, false, s.word_sets)) return 0;
  return load_records(layout.dictionaries, true, s.dictionaries);
}

int dict_load(const DictRecordLayout& record, bool translation, LoadedBlob* blob) {
  set_element_kind(record.key_stream, blob);
  // A translation record needs six more bytes per key, two of offset and four of entry. Three keys
  // of 8 one-byte elements in all take 8 + 18 = 26 bytes.
  std::uint32_t size = record.key_size * blob->element_width;
  if (translation) size += 6 * record.entry_count;
  // An empty record still gets one byte, so that null data can mean not loaded.
  blob->data.reset(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]);
  if (!blob->data) return report_error(kTag, "Not enough memory to load dictionary");
  bool whole = read_blob(dict_file_state().file, record.file_offset, blob->data.get(), size);
  // whole is tested first, as the checks must not run on bytes that a short read left unset.
  bool sound =
      whole && (translation ? entry_table_is_sound(blob->data.get(), size, record.entry_count)
                            : key_blob_is_sound(blob->data.get(), size));
  if (!sound) {
    blob->data.reset();
    return report_error(kTag, "Dictionary file corrupted");
  }
  blob->bytes = size;
  return 1;
}

const LoadedBlob& word_set_blob(WordSet set) { return dict_file_state().word_sets[index_of(set)]; }

const LoadedBlob& dictionary_blob(Dict d) { return dict_file_state().dictionaries[index_of(d)]; }

void dict_file_reset() {
  DictFileState& s = dict_file_state();
  if (s.file != nullptr) std::fclose(s.file);
  s.file = nullptr;
  s.layout = nullptr;
  // References from word_set_blob and dictionary_blob outlive this, but data pointers taken from
  // them do not.
  for (LoadedBlob& b : s.word_sets) b = LoadedBlob{};
  for (LoadedBlob& b : s.dictionaries) b = LoadedBlob{};
  s.found_label = 0;
  set_word_set_lookup(nullptr);
}

}  // namespace korvan
