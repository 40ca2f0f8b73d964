// The compiled dictionary file, korvan16.lxd: the blobs of the 65 word sets and 17 translation
// dictionaries, read whole into memory once at start-up.
//
// The file holds nothing but the blobs; where each lies and how big it is comes from the
// directory compiled into the library (generated with the file by the lexicon compiler, so the
// two match). A word-set blob is its sorted keys, each ended by a 0 byte. A translation blob is a
// table of 16-bit little-endian offsets, one per key in key order, counted from the end of the
// table, then the keys, each ended by a 0 byte and followed by its four-byte entry (split count
// 1, split count 2, 16-bit little-endian label). Loading checks that no offset or key runs out
// of its blob, so that the searches never read past one.
//
// Errors are reported under "DICTINIT". Single-threaded; the blobs are read-only once loaded.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>

#include "dict/dictionaries.h"
#include "tessel/core/schema.h"
#include "tessel/notation/word_set_list.h"

namespace korvan {

// Where one word set or dictionary lies in the file.
struct DictRecordLayout {
  const char* name;  // empty for a word set
  Stream key_stream;
  std::uint32_t entry_count;
  std::uint32_t key_size;  // key elements, each key's terminating 0 included
  std::uint32_t file_offset;
};

struct DictLayout {
  const char* file_name;
  std::span<const DictRecordLayout> word_sets;     // kWordSetCount of them
  std::span<const DictRecordLayout> dictionaries;  // kDictCount of them
};

// The directory of the file that the build made; generated.
const DictLayout& compiled_dict_layout();

// One record once loaded.
struct LoadedBlob {
  std::unique_ptr<std::uint8_t[]> data;  // null until loaded
  std::uint32_t bytes = 0;
  std::uint8_t element_width = 0;  // bytes of one key element, from the key stream's field 0
  std::uint8_t undefined[8] = {};  // that field's GAP value
};

struct DictFileState {
  const DictLayout* layout = nullptr;
  std::FILE* file = nullptr;  // kept open once loaded
  LoadedBlob word_sets[kWordSetCount];
  LoadedBlob dictionaries[kDictCount];
  std::int16_t found_label = 0;  // the label of the last hit
};

DictFileState& dict_file_state();

// Opens the layout's file and loads every word set, then every dictionary; 1, or 0 after a
// report at the first failure (what loaded before it stays). Also installs the rules' word-set
// lookup. dict_load_all uses the compiled directory; it is the engine's dictionary loader.
int dict_load_all();
int dict_load_all_from(const DictLayout& layout);

// Loads one record from the open file; 1, or 0 after a report.
int dict_load(const DictRecordLayout& record, bool translation, LoadedBlob* blob);

// The loaded blob of a set or dictionary; null data when it is not loaded.
const LoadedBlob& word_set_blob(WordSet set);
const LoadedBlob& dictionary_blob(Dict d);

// Frees the blobs, closes the file and removes the word-set lookup, for tests.
void dict_file_reset();

}  // namespace korvan
