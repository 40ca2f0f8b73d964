/*
 * Turns lexicon text into a dictionary file on disk and keeps the error reports of the running
 * test in one list. Text passes through the parser and the compiler, the file layout joins the
 * blobs and gives their offsets, and these become the records a loader is given along with the
 * file's name. SetUp empties the list and installs the recording callback before the test body
 * runs; TearDown resets the dictionaries before it deletes the folder.
 */
#include "dict_fixture.h"

#include <algorithm>
#include <fstream>

#include "dict/user_dict.h"
#include "lexicon_files.h"
#include "support/tessel_text.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"

namespace korvan::testing {
namespace {

// The report is stored first, so it is in the list even if abort_on_error does not return.
void record(const char* tag, const char* message) {
  dict_reports().push_back(std::string(tag) + ": " + message);
  abort_on_error(tag, message);
}

lexicon::CompiledSource compile(const std::string& text, bool translation, const char* name) {
  lexicon::SourceFile source;
  lexicon::CompiledSource out;
  auto refusal = lexicon::parse_source("test.txt", text, translation, &source);
  if (!refusal) refusal = lexicon::compile_source(source, name, &out);
  // The text is streamed only when the check fails, so refusal is dereferenced only when it holds
  // one.
  EXPECT_FALSE(refusal) << refusal->text();
  return out;
}

// Source i is paired with offset i unchecked, so offsets needs at least as many elements as
// sources. Null names give empty ones.
std::vector<DictRecordLayout> records(const std::vector<lexicon::CompiledSource>& sources,
                                      const std::vector<std::uint32_t>& offsets,
                                      const char* const* names) {
  std::vector<DictRecordLayout> out;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    out.push_back({names != nullptr ? names[i] : "", Stream::inp, sources[i].entry_count,
                   sources[i].key_size, offsets[i]});
  }
  return out;
}

}  // namespace

std::vector<std::string>& dict_reports() {
  static std::vector<std::string> all;  // test support only
  return all;
}

void DictTest::SetUp() {
  dict_reports().clear();
  reset_error_reporting();
  set_error_callback(record);
  reset_tessel_runtime();
  dict_file_reset();
  user_dicts_reset();
}

void DictTest::TearDown() {
  dict_file_reset();
  user_dicts_reset();
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

bool DictTest::reported(const std::string& report) const {
  const auto& all = dict_reports();
  return std::find(all.begin(), all.end(), report) != all.end();
}

const std::filesystem::path& DictTest::folder() {
  if (folder_.empty()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("korvan-dict-") + test->test_suite_name() + "-" + test->name());
    // Leftovers of a run that ended before TearDown go first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  return folder_;
}

TestDictionaryFile::TestDictionaryFile(const std::filesystem::path& path,
                                       const std::map<WordSet, std::string>& sets,
                                       const std::map<Dict, std::string>& dictionaries)
    : path_(path.string()) {
  lexicon::Lexicon lexicon;
  // A set without text is compiled from an empty one, not left out, so that a position in the
  // vector equals the enum value by which record() finds it.
  for (int s = 0; s < kWordSetCount; ++s) {
    auto it = sets.find(static_cast<WordSet>(s));
    lexicon.word_sets.push_back(compile(it == sets.end() ? "" : it->second, false, ""));
  }
  for (int d = 0; d < kDictCount; ++d) {
    auto it = dictionaries.find(static_cast<Dict>(d));
    lexicon.dictionaries.push_back(
        compile(it == dictionaries.end() ? "" : it->second, true, kDictNames[d]));
  }
  lexicon::FileImage image = lexicon::lay_out_file(lexicon);
  bytes_ = image.bytes;
  sets_ = records(lexicon.word_sets, image.word_set_offsets, nullptr);
  dictionaries_ = records(lexicon.dictionaries, image.dictionary_offsets, kDictNames);
  layout_ = DictLayout{path_.c_str(), sets_, dictionaries_};
  write();
}

void TestDictionaryFile::write() const {
  // Truncation matters when bytes_ has shrunk: no tail of the longer file remains.
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes_.data()),
            static_cast<std::streamsize>(bytes_.size()));
}

}  // namespace korvan::testing
