// The lexicon compiler's view of the lexicon: its text files read into keys and entries, and
// each file compiled into the blob that the dictionary file stores for it.
//
// Every fault is a Refusal naming the file and line; the compiler stops at the first one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tessel/core/schema.h"

namespace korvan::lexicon {

inline constexpr int kMaxKeyLength = 254;
inline constexpr int kMaxEntryValues = 255;
inline constexpr int kMaxLabel = 32767;
inline constexpr int kMaxBlobBytes = 65535;
inline constexpr std::uint8_t kNoSplit = 255;

struct Refusal {
  std::string file;
  int line = 0;  // 0: the fault is the file's, not a line's
  std::string message;

  // "file:line: message", or "file: message".
  std::string text() const;
};

// The values one plain entry writes: phones or input characters (value indices), or integers.
struct PlainString {
  Stream stream = Stream::phone;
  std::vector<std::int16_t> values;

  friend bool operator==(const PlainString&, const PlainString&) = default;
  friend bool operator<(const PlainString& a, const PlainString& b) {
    return a.stream != b.stream ? a.stream < b.stream : a.values < b.values;
  }
};

struct SourceEntry {
  std::string key;  // input-character value indices, one byte each
  int line = 0;
  bool named = false;  // an @name entry; otherwise plain
  std::string name;
  PlainString plain;
  std::uint8_t split1 = kNoSplit;
  std::uint8_t split2 = kNoSplit;
};

struct LabelDeclaration {
  std::string name;
  int fixed = 0;  // the label number given with "= n", 0 for none
  int line = 0;
};

struct SourceFile {
  std::string path;  // as messages name it
  bool translation = false;
  std::vector<SourceEntry> entries;
  std::vector<LabelDeclaration> labels;
};

// Reads a word-set file (translation false) or a dictionary file. Checks every line on its own
// (characters, phones, entries, declarations); whole-file checks are compile_source's.
std::optional<Refusal> parse_source(std::string_view path, std::string_view text, bool translation,
                                    SourceFile* out);

// One file compiled: its blob and, for a dictionary, the labels the library is built with.
struct CompiledSource {
  std::string name;
  bool translation = false;
  std::uint32_t entry_count = 0;
  std::uint32_t key_size = 0;  // key bytes with their terminating zeros
  std::vector<std::uint8_t> blob;
  std::vector<std::pair<std::string, int>> named_labels;  // in declaration order
  std::vector<std::pair<int, PlainString>> plain_labels;  // in label order
};

// Numbers the labels, sorts the keys and lays out the blob; refuses a key written twice and a
// blob over the 16-bit limits.
std::optional<Refusal> compile_source(const SourceFile& source, std::string_view name,
                                      CompiledSource* out);

}  // namespace korvan::lexicon
