// The lexicon compiler: what it refuses, naming file and line, and the blobs it lays out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dict/dictionaries.h"
#include "lexicon_files.h"
#include "lexicon_source.h"
#include "tessel/core/symbols.h"
#include "tessel/notation/word_set_list.h"

namespace korvan::lexicon {
namespace {

// The refusal of compiling text as a dictionary (or a word set), "" when it compiles.
std::string refusal(const std::string& text, bool translation = true) {
  // Parsing comes first, so a text with faults of both kinds gives the refusal of the parser.
  SourceFile source;
  if (auto r = parse_source("d.txt", text, translation, &source)) return r->text();
  CompiledSource out;
  if (auto r = compile_source(source, "d", &out)) return r->text();
  return "";
}

CompiledSource compiled(const std::string& text, bool translation = true) {
  SourceFile source;
  // EXPECT, because ASSERT needs a function that returns void. After a refusal the result is
  // returned all the same and the test is marked as failed.
  EXPECT_FALSE(parse_source("d.txt", text, translation, &source));
  CompiledSource out;
  EXPECT_FALSE(compile_source(source, "d", &out));
  return out;
}

TEST(LexiconCompiler, RefusesEachFaultNamingFileAndLine) {
  // One letter more than the 254 a key may have.
  const std::string long_key(255, 'a');
  struct Row {
    std::string text;
    bool translation;
    std::string refusal;
  } rows[] = {
      {"ab\t/a b/\ncd\t/d/\nab\t/x/\n", true, "d.txt:3: key written twice (first on line 1)"},
      {"# sets\nchef\nchorus\nchef\n", false, "d.txt:4: key written twice (first on line 2)"},
      {"ca\xE9\n", false, "d.txt:1: unknown character 0xE9 in the key"},
      {"ab\t\"a\xE9\"\n", true, "d.txt:1: unknown character 0xE9 in the text"},
      {"ab\t/a q/\n", true, "d.txt:1: unknown phone 'q'"},
      {"ab\t/a b\n", true, "d.txt:1: phones need a closing /"},
      {"ab\t@half\n", true, "d.txt:1: unknown label @half (declare it above its first use)"},
      {"ab\t@half\n@half\n", true, "d.txt:1: unknown label @half (declare it above its first use)"},
      {"@half\n@half = 3\n", true, "d.txt:2: label @half is declared twice"},
      {"@a = 3\n@b = 3\n", true, "d.txt:2: label number 3 is given twice"},
      {"@a = 40000\n", true, "d.txt:1: label @a needs a number from 1 to 32767"},
      {"ab\tMs{30}\ncd\tsyllable{1 x}\n", true, "d.txt:2: numbers need a closing }"},
      {"ab\tphone{1}\n", true, "d.txt:1: stream phone has no integer values"},
      {"ab\tnosuch{1}\n", true, "d.txt:1: unknown stream nosuch"},
      {"ab\t/a/\t255\n", true, "d.txt:1: a split count is a number from 0 to 254, or -"},
      {"ab\t/a/\t1 2 3\n", true, "d.txt:1: at most two split counts"},
      {"ab\n", true, "d.txt:1: key without an entry (no TAB)"},
      {"ab\t/a/\n", false, "d.txt:1: a word set holds keys only (a TAB)"},
      {"ab\t1 2\n", true,
       "d.txt:1: cannot read the entry (/phones/, \"text\", stream{numbers} or @label)"},
      {"\t/a/\n", true, "d.txt:1: empty key"},
      {long_key + "\n", false, "d.txt:1: key longer than 254 characters"},
      {"ab\t/" + std::string(256, 'a') + "/\n", true, "d.txt:1: an entry of more than 255 values"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(refusal(row.text, row.translation), row.refusal) << row.text;
}

// n distinct keys of 254 letters: 255 bytes each with their zero, 6 more in a dictionary.
std::string long_keys(int n, bool translation) {
  // 250 letters a, two letters that count in base 26 and zz make 254. The keys stay distinct and
  // within a to z for n up to 676.
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += std::string(250, 'a') + static_cast<char>('a' + i / 26) +
            static_cast<char>('a' + i % 26) + "zz" + (translation ? "\t/a/\n" : "\n");
  }
  return text;
}

TEST(LexiconCompiler, RefusesABlobOverTheSixteenBitLimit) {
  // A word set key takes 255 bytes, so 257 keys fill exactly 65535 and still pass; the 258th makes
  // 65790.
  EXPECT_EQ(refusal(long_keys(257, false), false), "");
  EXPECT_EQ(
      refusal(long_keys(258, false), false),
      "d.txt:258: this key takes the blob past the dictionary file's 65535 bytes (to 65790 in "
      "all)");
  // A dictionary key takes 261 bytes, the 6 more being its offset, two split counts and its label.
  // 251 keys make 65511 bytes and the 252nd makes 65772.
  EXPECT_EQ(refusal(long_keys(251, true)), "");
  EXPECT_EQ(
      refusal(long_keys(252, true)),
      "d.txt:252: this key takes the blob past the dictionary file's 65535 bytes (to 65772 in "
      "all)");
}

TEST(LexiconCompiler, SortsWordSetKeysByInputCharacterNumber) {
  // a is 1, A is 6, b is 11: the lower-case vowels sort before the capitals and consonants.
  CompiledSource set = compiled("b\nab\n\\#\n# a comment\n\nA\na\n", false);
  const std::uint8_t hash = static_cast<std::uint8_t>(InpChar::hash);
  // In order: a, ab, A, b and #, each closed by a 0. ab comes before A because the first values, 1
  // and 6, decide.
  EXPECT_EQ(set.blob, (std::vector<std::uint8_t>{1, 0, 1, 11, 0, 6, 0, 11, 0, hash, 0}));
  EXPECT_EQ(set.entry_count, 5u);
  EXPECT_EQ(set.key_size, 11u);
}

TEST(LexiconCompiler, NumbersLabelsAndLaysOutTheEntryTable) {
  // b takes label 2 because 1 is already given to @fixed. The entry of c is the same as that of b,
  // so it shares the label and uses up no number.
  CompiledSource d = compiled(
      "@fixed = 1\n"
      "b\t/b/\n"
      "@ctx\n"
      "a\t@ctx\t2\n"
      "c\t/b/\t0 1\n"
      "d\t\" zero\"\n"
      "e\tsyllable{1 0 -2}\t- 3\n");
  // Fixed 1; then /b/ 2, @ctx 3, " zero" 4 and the stresses 5, in the order the file names them.
  // clang-format off
  const std::vector<std::uint8_t> expected = {
      0, 0, 6, 0, 12, 0, 18, 0, 24, 0,  // offsets after the table
      1, 0, 2, 255, 3, 0,               // a: split 2, label 3
      2, 0, 255, 3, 5, 0,               // e, a vowel, sorts before the consonants
      11, 0, 255, 255, 2, 0,            // b
      12, 0, 0, 1, 2, 0,                // c: splits 0 and 1, the label of b
      13, 0, 255, 255, 4, 0};           // d
  // clang-format on
  EXPECT_EQ(d.blob, expected);
  // Counts the keys with their zeros, five times 2 bytes, and not the 6 further bytes of each
  // entry. The whole blob has 10 + 5 * 6 = 40 bytes.
  EXPECT_EQ(d.key_size, 10u);
  EXPECT_EQ(d.named_labels, (std::vector<std::pair<std::string, int>>{{"fixed", 1}, {"ctx", 3}}));
  // Three, not five: a leads to a named label, which is listed apart, and b and c share one entry.
  ASSERT_EQ(d.plain_labels.size(), 3u);
  EXPECT_EQ(d.plain_labels[0].first, 2);
  EXPECT_EQ(d.plain_labels[0].second.values, std::vector<std::int16_t>{1});  // the phone b
  EXPECT_EQ(d.plain_labels[1].second.stream, Stream::inp);
  // The blank at the start of the text counts as a character, so " zero" has five values.
  EXPECT_EQ(d.plain_labels[1].second.values.size(), 5u);
  EXPECT_EQ(d.plain_labels[2].second.stream, Stream::syllable);
  EXPECT_EQ(d.plain_labels[2].second.values, (std::vector<std::int16_t>{1, 0, -2}));
}

// A lexicon folder in which each listed dictionary and word set has an empty file, so that a test
// writes just the files it is about. read_lexicon refuses a folder that lacks one of them.
class LexiconFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("korvan-lexicon-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A stray file from an interrupted run would be refused as naming no dictionary or word set,
    // so the folder starts empty.
    std::filesystem::remove_all(folder_);
    for (const char* name : kDictNames) write("dictionaries", name, "");
    for (const char* name : kWordSetNames) write("word_sets", name, "");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void write(const char* kind, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder_ / kind);
    // Replaces the old text of the file. The stream is a temporary and closes at the end of the
    // statement, so the text can be read as soon as this returns.
    std::ofstream(folder_ / kind / (name + ".txt")) << text;
  }

  std::filesystem::path folder_;
};

TEST_F(LexiconFolder, LaysOutTheFileAndItsTablesInDirectoryOrder) {
  write("word_sets", "ch_as_k", "chorus\n");
  write("dictionaries", "words", "@have_to\nhave\t@have_to\na\t/x/\n");
  write("dictionaries", "pnames", "ann\t/A n/\n");
  Lexicon lexicon;
  ASSERT_FALSE(read_lexicon(folder_, &lexicon));
  FileImage image = lay_out_file(lexicon);
  // The words blob (keys of 5 and 2 bytes, 6 more for each) comes first, pnames last.
  EXPECT_EQ(image.dictionary_offsets[0], kHeaderBytes);
  // An empty blob takes no bytes, so dictionary 1 and word set 0 share the offset just after the
  // words blob: 7 bytes of keys and 2 * 6 more make 19.
  EXPECT_EQ(image.dictionary_offsets[1], kHeaderBytes + 19);
  EXPECT_EQ(image.word_set_offsets[0], kHeaderBytes + 19);
  EXPECT_EQ(image.word_set_offsets[15], kHeaderBytes + 19 + 7);
  EXPECT_EQ(image.dictionary_offsets[16], kHeaderBytes + 19 + 7);
  // The last 10 bytes are pnames: ann with its 0 takes 4, and the rest of its entry 6.
  EXPECT_EQ(image.bytes.size(), kHeaderBytes + 19 + 7 + 10);
  std::string tables = tables_source(lexicon, image);
  // The numbers are the entry count, the key bytes without the 6 per entry, and the file offset.
  // The first blob follows the header, which is thus 75 bytes long, and the word set comes at 75 +
  // 19 = 94.
  EXPECT_NE(tables.find("{\"words\", Stream::inp, 2, 7, 75},"), std::string::npos) << tables;
  EXPECT_NE(tables.find("{\"\", Stream::inp, 1, 7, 94},"), std::string::npos) << tables;
  // The label is declared without a number and is the first to need one, so it gets 1.
  EXPECT_NE(labels_header(lexicon).find("inline constexpr std::int16_t have_to = 1;"),
            std::string::npos);
}

TEST_F(LexiconFolder, RefusesAMissingFileAndAFileOfNoList) {
  Lexicon lexicon;
  // Each fault is put right before the next is made, so that a refusal can only come from the
  // fault under test.
  std::filesystem::remove(folder_ / "dictionaries" / "abbr.txt");
  auto missing = read_lexicon(folder_, &lexicon);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->text(),
            "dictionaries/abbr.txt: missing (every dictionary and word set has a file)");
  write("dictionaries", "abbr", "");
  // The content is a valid word set; the name of the file is what gets it refused.
  write("word_sets", "chorus", "chorus\n");
  auto stranger = read_lexicon(folder_, &lexicon);
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->text(), "word_sets/chorus.txt: names no dictionary or word set");
  std::filesystem::remove(folder_ / "word_sets" / "chorus.txt");
  write("word_sets", "s_as_z", "rose\nrose\n");
  auto twice = read_lexicon(folder_, &lexicon);
  ASSERT_TRUE(twice);
  // A fault inside a file is named with its folder, since a dictionary and a word set could have
  // files of the same name.
  EXPECT_EQ(twice->text(), "word_sets/s_as_z.txt:2: key written twice (first on line 1)");
}

}  // namespace
}  // namespace korvan::lexicon
