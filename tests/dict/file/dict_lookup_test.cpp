// Loading the dictionary file and looking ranges of the tessel up in its word sets and
// translation dictionaries.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>

#include "dict/dict_lookup.h"
#include "dict/dict_search.h"
#include "dict/plain_entries.h"
#include "dict_fixture.h"
#include "lexicon_parse.h"
#include "lexicon_source.h"
#include "support/tessel_text.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/left_right.h"
#include "tessel/machine/state.h"
#include "tessel/notation/word_sets.h"

namespace korvan {
namespace {

using testing::TesselText;
using testing::TestDictionaryFile;

// "inp: @1 c h e f @2" for "chef".
std::string letters(const std::string& word) {
  // Blanks separate the items of the notation, so a blank in the word is written quoted. An empty
  // word gives "inp: @1 @2", two marks with no letter between them.
  std::string line = "inp: @1";
  for (char c : word) line += c == ' ' ? std::string(" ' '") : std::string(" ") + c;
  return line + " @2";
}

// Loads small dictionary files and asks about ranges. The two pointer variables are members
// because set_left_right gets their addresses and the lookups run after range() has returned.
class DictLookupTest : public testing::DictTest {
 protected:
  // A failed ASSERT leaves only this function; the test body that called it goes on.
  void load(const std::map<WordSet, std::string>& sets, const std::map<Dict, std::string>& dicts) {
    file_ = std::make_unique<TestDictionaryFile>(folder() / "test.lxd", sets, dicts);
    ASSERT_EQ(dict_load_all_from(file_->layout()), 1);
  }
  void range(SyncMark* a, SyncMark* b) {
    left_.mark = a;
    right_.mark = b;
    set_left_right(&left_, &right_);
  }
  bool member(WordSet set, const std::string& word) {
    TesselText t(letters(word));
    range(t.mark(1), t.mark(2));
    // This overload answers 0 for a hit and 1 for a miss, like dict_lookup; the one that takes the
    // set first and two marks answers true for a hit.
    return in_word_set(Stream::inp, set) == 0;
  }

  std::unique_ptr<TestDictionaryFile> file_;
  PointerVar left_;
  PointerVar right_;
};

// The keys a, ab and A are stored together, so a search that stopped at a shared prefix or ignored
// case would give a wrong answer here.
TEST_F(DictLookupTest, AWordSetHoldsExactlyItsKeys) {
  load({{WordSet::ch_as_sh, "chef\nchic\nmachine\na\nab\nA\n"}}, {});
  for (const char* word : {"chef", "chic", "machine", "a", "ab", "A"}) {
    EXPECT_TRUE(member(WordSet::ch_as_sh, word)) << word;
  }
  // A prefix, an extension, another case, a key past the last, one before the first, none.
  for (const char* word : {"che", "chefs", "Chef", "zzz", "b", "", "aa"}) {
    EXPECT_FALSE(member(WordSet::ch_as_sh, word)) << word;
  }
  // No text was given for ch_as_k, so it is an empty set: a lookup there is a plain miss and makes
  // no report.
  EXPECT_FALSE(member(WordSet::ch_as_k, "chef"));
  EXPECT_TRUE(testing::dict_reports().empty());
}

// Every word of up to n letters over a, b and A, the empty one included.
std::vector<std::string> all_words(int n) {
  // The list grows while it is walked, so the loop goes by index: push_back may move the elements.
  // Words of n letters are not extended, which ends the walk. For n = 2 the result has 1 + 3 + 9 =
  // 13 words, for n = 4 it has 121.
  std::vector<std::string> words{""};
  for (std::size_t from = 0; from < words.size(); ++from) {
    if (static_cast<int>(words[from].size()) == n) continue;
    for (char c : {'a', 'b', 'A'}) words.push_back(words[from] + c);
  }
  return words;
}

// Random keys over a three-letter alphabet, so that prefixes and near misses abound; the searches
// must agree with a std::set on every key and every non-key of up to four letters.
TEST(DictSearch, BothSearchesFindExactlyTheStoredKeys) {
  // The fixed seed gives the same keys in each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    std::set<std::string> keys;
    // From 0 to 29 keys: a round may test empty tables. The loop below counts distinct keys, as
    // the set drops repeats, and it can finish because 3 + 9 + 27 + 81 = 120 keys are possible.
    const int count = static_cast<int>(random() % 30);
    while (static_cast<int>(keys.size()) < count) {
      std::string key(1 + random() % 4, 'a');
      for (char& c : key) c = "abA"[random() % 3];
      keys.insert(key);
    }
    std::string set_text;
    std::string dict_text;
    // Both texts hold the same keys, so one expected answer serves both searches.
    for (const std::string& k : keys) {
      set_text += k + "\n";
      dict_text += k + "\t/x/\n";
    }
    lexicon::SourceFile set_source;
    lexicon::SourceFile dict_source;
    ASSERT_FALSE(lexicon::parse_source("s", set_text, false, &set_source));
    ASSERT_FALSE(lexicon::parse_source("d", dict_text, true, &dict_source));
    lexicon::CompiledSource set;
    lexicon::CompiledSource dict;
    ASSERT_FALSE(lexicon::compile_source(set_source, "", &set));
    ASSERT_FALSE(lexicon::compile_source(dict_source, "d", &dict));
    for (const std::string& word : all_words(4)) {
      // The buffer starts as zeros, so the 0 that ends a key already follows the last value of the
      // word.
      std::uint8_t key[kKeyBuffer] = {};
      for (std::size_t i = 0; i < word.size(); ++i)
        key[i] = lexicon::input_character_value(word[i]);
      const std::uint8_t* value = nullptr;
      bool stored = keys.count(word) != 0;
      EXPECT_EQ(search_key_blob(set.blob.data(), static_cast<std::uint32_t>(set.blob.size()), key),
                stored ? 1 : 0)
          << word;
      // The table starts with a two-byte offset for each entry, so the entries themselves begin 2
      // * entry_count bytes into the blob.
      EXPECT_EQ(search_entry_table(dict.blob.data(), dict.blob.data() + 2 * dict.entry_count,
                                   dict.entry_count, key, &value),
                stored ? 1 : 0)
          << word;
    }
  }
}

TEST_F(DictLookupTest, LoadingInstallsTheRulesWordSetTest) {
  load({{WordSet::ch_as_k, "chorus\n"}}, {});
  TesselText t(letters("chorus"));
  EXPECT_TRUE(in_word_set(WordSet::ch_as_k, Stream::inp, t.mark(1), t.mark(2)));
  EXPECT_FALSE(in_word_set(WordSet::ch_as_sh, Stream::inp, t.mark(1), t.mark(2)));
  // The same question about the same marks turns false once the file is reset, so the true answer
  // above came from the loaded set.
  dict_file_reset();
  EXPECT_FALSE(in_word_set(WordSet::ch_as_k, Stream::inp, t.mark(1), t.mark(2)));
}

TEST_F(DictLookupTest, AHitGivesItsLabelAndBindsTheSplitVariables) {
  load({}, {{Dict::except_stress, "@pattern = 7\nagain\t@pattern\t1 3\nother\t@pattern\t0 -\n"}});
  // The empty step after the a is passed without counting.
  TesselText t("inp: @1 a @2 @3 g a @4 i n @5");
  ASSERT_TRUE(t.ok()) << t.error();
  range(t.mark(1), t.mark(5));
  PointerVar one;
  PointerVar three;
  ASSERT_EQ(dict_lookup(Dict::except_stress, &one, &three), 0);
  EXPECT_EQ(found_label(), 7);
  // One counted step, the a, ends at @2, before the empty step. Three counted steps, a g a, end at
  // @4.
  EXPECT_EQ(one.mark, t.mark(2));
  EXPECT_EQ(three.mark, t.mark(4));
  EXPECT_EQ(goto_entry_label(), 2);
  // The label that the lookup found is now the pending one.
  EXPECT_EQ(machine_state().pending, 7);

  TesselText other(letters("other"));
  range(other.mark(1), other.mark(2));
  PointerVar zero;
  PointerVar untouched;
  // Set beforehand, because the - in the entry must leave this variable as it was, while the count
  // 0 binds the other one to the left end of the range.
  untouched.mark = other.mark(2);
  ASSERT_EQ(dict_lookup(Dict::except_stress, &zero, &untouched), 0);
  EXPECT_EQ(zero.mark, other.mark(1));
  EXPECT_EQ(untouched.mark, other.mark(2));
}

// The two keys have different entries and so different labels. The last lookup shows that a hit
// does replace the label, which gives the unchanged label after the misses its meaning.
TEST_F(DictLookupTest, AMissKeepsTheLastLabel) {
  load({}, {{Dict::words, "a\t/x/\nagain\t/x g E n/\n"}});
  TesselText t(letters("again"));
  range(t.mark(1), t.mark(2));
  ASSERT_EQ(dict_lookup(Dict::words), 0);
  const std::int16_t label = found_label();
  for (const char* word : {"agai", "agains", "Again", "", "zebra"}) {
    TesselText miss(letters(word));
    range(miss.mark(1), miss.mark(2));
    EXPECT_EQ(dict_lookup(Dict::words), 1) << word;
  }
  EXPECT_EQ(found_label(), label);
  TesselText other(letters("a"));
  range(other.mark(1), other.mark(2));
  ASSERT_EQ(dict_lookup(Dict::words), 0);
  EXPECT_NE(found_label(), label);
}

TEST_F(DictLookupTest, AKeyIsTheFirst254StepsOfTheRange) {
  const std::string key(254, 'a');
  load({{WordSet::light_roots, key + "\n"}}, {});
  // The range has 256 steps, but the key is cut after 254 and equals the stored one.
  EXPECT_TRUE(member(WordSet::light_roots, key + "aa"));
  // An empty step uses up one of the 254.
  std::string line = "inp: @1 @2";
  for (char c : key) line += std::string(" ") + c;
  TesselText t(line + " @3");
  ASSERT_TRUE(t.ok()) << t.error();
  range(t.mark(1), t.mark(3));
  // The range has 255 steps, the empty one and 254 letters. The first 254 steps hold just 253
  // letters, one short of the stored key.
  EXPECT_EQ(in_word_set(Stream::inp, WordSet::light_roots), 1);
}

TEST_F(DictLookupTest, AMarkOutsideTheKeyStreamIsReportedAndMisses) {
  load({{WordSet::ch_as_k, "a\n"}}, {{Dict::words, "a\t/x/\n"}});
  // @3 stands in morph alone, so the range has no right end in inp, although the letter a would be
  // a hit in both tables.
  TesselText t("inp: @1 a @2 | morph: @1 root @3");
  ASSERT_TRUE(t.ok()) << t.error();
  range(t.mark(1), t.mark(3));
  EXPECT_EQ(dict_lookup(Dict::words), 1);
  EXPECT_EQ(in_word_set(Stream::inp, WordSet::ch_as_k), 1);
  EXPECT_TRUE(reported("DICT: A 'find' statement pointer is not defined in the find stream"));
  EXPECT_EQ(get_abort(), 1);
}

// Outside a rule procedure the abort cannot unwind: the lookups then miss instead of reading a
// range they never got.
TEST_F(DictLookupTest, ALeftThatCannotBeEvaluatedAbortsAndMisses) {
  load({{WordSet::ch_as_k, "a\n"}}, {{Dict::words, "a\t/x/\n"}});
  TesselText t("inp: @1 a @2 | Ms: @1 10 @2");
  ASSERT_TRUE(t.ok()) << t.error();
  range(t.mark(1), t.mark(2));
  // Without this offset the range would hit in both tables, so the misses below come from the left
  // end alone.
  offset_left(Stream::Ms, 500);  // past the tessel's end
  EXPECT_EQ(dict_lookup(Dict::words), 1);
  EXPECT_EQ(in_word_set(Stream::inp, WordSet::ch_as_k), 1);
  EXPECT_EQ(get_abort(), 1);
}

TEST_F(DictLookupTest, LoadsAFileOfExactlyItsLengthAndRefusesAShorterOne) {
  TestDictionaryFile file(folder() / "test.lxd", {{WordSet::ch_as_k, "chorus\n"}},
                          {{Dict::words, "a\t/x/\n"}, {Dict::pnames, "ann\t/A n/\n"}});
  // A file that ends exactly where its last blob ends must load; a length check that is off by one
  // would refuse it.
  ASSERT_EQ(dict_load_all_from(file.layout()), 1);
  EXPECT_NE(dictionary_blob(Dict::pnames).data, nullptr);
  // The layout still gives the full sizes, so the last blob now reaches one byte past the end of
  // the file.
  file.bytes().pop_back();
  file.write();
  EXPECT_EQ(dict_load_all_from(file.layout()), 0);
  EXPECT_TRUE(reported("DICTINIT: Dictionary file corrupted"));
  // Loading stops at pnames, the last blob; what came before stays.
  EXPECT_EQ(dictionary_blob(Dict::pnames).data, nullptr);
  EXPECT_NE(dictionary_blob(Dict::words).data, nullptr);
  EXPECT_NE(word_set_blob(WordSet::ch_as_k).data, nullptr);
}

TEST_F(DictLookupTest, RefusesBlobsWhoseOffsetsOrKeysRunOutOfThem) {
  TestDictionaryFile file(folder() / "test.lxd", {{WordSet::ch_as_k, "chorus\n"}},
                          {{Dict::words, "ab\t/x/\nb\t/x/\n"}});
  // The words blob starts with two offsets of two bytes, 0 and 7, low byte first. Then come 13
  // bytes of entries: ab takes 7 (the key with its 0, two split counts, a two-byte label) and b
  // takes 6.
  const std::uint32_t words = file.record(Dict::words).file_offset;
  const std::uint32_t set = file.record(WordSet::ch_as_k).file_offset;
  // Both changes at words + 2 hit the low byte of the second offset. 200 lies past the 13 bytes;
  // from 10 the next 0 is the last byte, the high half of the label, with no room for counts and
  // label after it. Byte 8 of the entries is the 0 that ends b, and byte 6 of the set is the 0
  // that ends chorus.
  struct Row {
    const char* fault;
    std::uint32_t at;
    std::uint8_t value;
  } rows[] = {
      {"an offset past the key area", words + 2, 200},
      {"an offset whose key ends in the last entry", words + 2, 10},
      {"a last key without its 0", words + 4 + 8, 11},
      {"a word set whose last key has no 0", set + 6, 11},
  };
  for (const Row& row : rows) {
    // Each row starts from the intact bytes, so a single byte is wrong at a time. The copy has the
    // same path and overwrites the same file.
    TestDictionaryFile bad = file;
    bad.bytes()[row.at] = row.value;
    bad.write();
    // Each row expects the same report, so one left from the row before would hide a missing one.
    testing::dict_reports().clear();
    EXPECT_EQ(dict_load_all_from(bad.layout()), 0) << row.fault;
    EXPECT_TRUE(reported("DICTINIT: Dictionary file corrupted")) << row.fault;
  }
}

TEST_F(DictLookupTest, AMissingFileIsReported) {
  const std::string path = (folder() / "none.lxd").string();
  DictLayout layout{path.c_str(), {}, {}};
  EXPECT_EQ(dict_load_all_from(layout), 1);  // nothing to load: the file is not opened
  TestDictionaryFile file(folder() / "test.lxd", {}, {});
  // Taken from a real layout because its records make the load open the file, even though their
  // blobs are empty.
  DictLayout missing = file.layout();
  missing.file_name = path.c_str();
  EXPECT_EQ(dict_load_all_from(missing), 0);
  EXPECT_TRUE(reported("DICTINIT: Can't find the dictionary file (" + path + ")"));
}

TEST_F(DictLookupTest, TheBuiltFileMatchesTheCompiledDirectory) {
  const DictLayout& compiled = compiled_dict_layout();
  ASSERT_EQ(compiled.word_sets.size(), static_cast<std::size_t>(kWordSetCount));
  ASSERT_EQ(compiled.dictionaries.size(), static_cast<std::size_t>(kDictCount));
  // A Dict value is used as a position in both lists, so the compiled directory must keep the
  // order of kDictNames.
  for (int d = 0; d < kDictCount; ++d) EXPECT_STREQ(compiled.dictionaries[d].name, kDictNames[d]);
  // The offsets and sizes stay those compiled in; only the name changes, to the file that the
  // build supplies.
  DictLayout built = compiled;
  built.file_name = KORVAN_DICTIONARY_FILE;
  EXPECT_EQ(dict_load_all_from(built), 1);
  EXPECT_TRUE(testing::dict_reports().empty());
}

TEST_F(DictLookupTest, PlainEntriesComeFromTheCompiledTables) {
  // Label numbers start at 1, so 0 and -1 can have no entry; 32767 is the highest number a label
  // may be given.
  EXPECT_EQ(plain_entry(Dict::words, 0), nullptr);
  EXPECT_EQ(plain_entry(Dict::words, 32767), nullptr);
  EXPECT_EQ(plain_entry(Dict::words, -1), nullptr);
}

TEST_F(DictLookupTest, APlainEntryWritesItsValuesOverTheRange) {
  constexpr std::uint8_t phones[] = {34, 8};  // x g
  // 300 and -2 do not fit an unsigned byte, so they show that integer values keep their full width
  // and sign.
  constexpr std::int16_t stresses[] = {1, 0, -2, 300};
  TesselText t("inp: @1 a g @2");
  range(t.mark(1), t.mark(2));
  // An entry fills one of its two value lists and leaves the other empty: bytes for the phones
  // here, integers for the stresses below.
  EXPECT_EQ(insert_plain_entry(PlainEntry{Stream::phone, phones, {}}), 0);
  EXPECT_EQ(t.read(Stream::phone), "x g");
  range(t.mark(1), t.mark(2));
  EXPECT_EQ(insert_plain_entry(PlainEntry{Stream::syllable, {}, stresses}), 0);
  EXPECT_EQ(t.read(Stream::syllable), "1 0 -2 300");
}

}  // namespace
}  // namespace korvan
