// The whole lexicon: reading its folder, and writing the dictionary file and the generated C++.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lexicon_source.h"

namespace korvan::lexicon {

struct Lexicon {
  std::vector<CompiledSource> dictionaries;  // in number order
  std::vector<CompiledSource> word_sets;     // in number order
};

// Reads and compiles dictionaries/<name>.txt and word_sets/<name>.txt for every name of the two
// lists; refuses a missing file and a file that neither list names.
std::optional<Refusal> read_lexicon(const std::filesystem::path& folder, Lexicon* out);

// The dictionary file's bytes and where each blob starts in it.
struct FileImage {
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint32_t> dictionary_offsets;
  std::vector<std::uint32_t> word_set_offsets;
};

inline constexpr std::uint32_t kHeaderBytes = 75;

// A header of kHeaderBytes, then the blobs of dictionaries 0 to 15, the word sets, dictionary 16.
FileImage lay_out_file(const Lexicon& lexicon);

// The directory and plain-entry tables (a .cpp), and the entry-label constants (a header).
std::string tables_source(const Lexicon& lexicon, const FileImage& image);
std::string labels_header(const Lexicon& lexicon);

}  // namespace korvan::lexicon
