// Reading the lexicon folder: one file for each name of the dictionary and word-set lists.
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include "dict/dictionaries.h"
#include "lexicon_files.h"
#include "tessel/notation/word_set_list.h"

namespace korvan::lexicon {
namespace {

namespace fs = std::filesystem;

// Takes a lexicon folder from names to compiled blobs. Both subfolders are first searched for
// files that no list names; then the lists are walked in number order, and each name's file is
// read whole, parsed and compiled into the slot of the same index. The first Refusal stops the
// work with the later slots still empty, so the result is complete only when no Refusal is
// returned.
std::optional<Refusal> read_one(const fs::path& folder, const char* kind, const char* name,
                                bool translation, CompiledSource* out) {
  fs::path path = folder / kind / (std::string(name) + ".txt");
  std::string shown = std::string(kind) + "/" + name + ".txt";
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refusal{shown, 0, "missing (every dictionary and word set has a file)"};
  std::stringstream text;
  text << in.rdbuf();
  SourceFile source;
  // The parser only views the temporary string, which lives until the call returns; source holds
  // its own copies.
  if (auto r = parse_source(shown, text.str(), translation, &source)) return r;
  return compile_source(source, translation ? name : "", out);
}

// Refuses a .txt file of the folder whose name is in neither list: its keys would be lost.
std::optional<Refusal> refuse_strangers(const fs::path& folder, const char* kind,
                                        std::span<const char* const> names) {
  std::set<std::string> known(names.begin(), names.end());
  std::error_code error;
  // With error passed, a folder that cannot be opened yields no entries instead of throwing, and
  // read_one then reports the first listed file as missing.
  for (const fs::directory_entry& e : fs::directory_iterator(folder / kind, error)) {
    if (e.path().extension() != ".txt") continue;
    if (known.count(e.path().stem().string()) == 0) {
      return Refusal{std::string(kind) + "/" + e.path().filename().string(), 0,
                     "names no dictionary or word set"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> read_lexicon(const fs::path& folder, Lexicon* out) {
  // Looking for strangers first means a misspelled file is reported under the name it has, not as
  // the listed file that is missing.
  if (auto r = refuse_strangers(folder, "dictionaries", kDictNames)) return r;
  if (auto r = refuse_strangers(folder, "word_sets", kWordSetNames)) return r;
  out->dictionaries.resize(kDictCount);
  out->word_sets.resize(kWordSetCount);
  for (int d = 0; d < kDictCount; ++d) {
    if (auto r = read_one(folder, "dictionaries", kDictNames[d], true, &out->dictionaries[d])) {
      return r;
    }
  }
  for (int s = 0; s < kWordSetCount; ++s) {
    if (auto r = read_one(folder, "word_sets", kWordSetNames[s], false, &out->word_sets[s])) {
      return r;
    }
  }
  return std::nullopt;
}

}  // namespace korvan::lexicon
