// Test support for the dictionaries: a run time whose reports are recorded, and small dictionary
// files compiled from lexicon text by the lexicon compiler, with their own directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dict/dict_file.h"
#include "dict/dictionaries.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/word_set_list.h"

namespace korvan::testing {

// The reports since the test began, as "TAG: message".
std::vector<std::string>& dict_reports();

// A fresh run time for each test, with the reports recorded (and raising the abort flag, as in
// the engine), no dictionary file loaded and no user dictionary open.
class DictTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool reported(const std::string& report) const;
  // A fresh folder for the test's files, removed afterwards.
  const std::filesystem::path& folder();

 private:
  std::filesystem::path folder_;
};

// The dictionary file of a lexicon in which only the given sets and dictionaries hold keys;
// their texts are written as in lexicon/.
class TestDictionaryFile {
 public:
  TestDictionaryFile(const std::filesystem::path& path, const std::map<WordSet, std::string>& sets,
                     const std::map<Dict, std::string>& dictionaries);

  const DictLayout& layout() const { return layout_; }
  const DictRecordLayout& record(Dict d) const { return dictionaries_[index_of(d)]; }
  const DictRecordLayout& record(WordSet s) const { return sets_[index_of(s)]; }
  // The file's bytes, which a test may change before write().
  std::vector<std::uint8_t>& bytes() { return bytes_; }
  void write() const;

 private:
  std::string path_;
  std::vector<std::uint8_t> bytes_;
  std::vector<DictRecordLayout> sets_;
  std::vector<DictRecordLayout> dictionaries_;
  DictLayout layout_;
};

}  // namespace korvan::testing
