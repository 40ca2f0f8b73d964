// User dictionaries: reading the files, the slots, and replacing a range of the tessel.
#include "dict/user_dict.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dict_fixture.h"
#include "support/tessel_text.h"
#include "tessel/core/access.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::TesselText;

// Writes dictionary files into the folder of the test and opens them keyed on the inp stream.
class UserDictTest : public testing::DictTest {
 protected:
  // Binary mode keeps line ends as given, so that a \r\n in the text reaches the reader unchanged
  // on every platform.
  std::string write(const std::string& name, const std::string& text) {
    std::string path = (folder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }
  // The dictionary read from text.
  UserDict* open(const std::string& text, const std::string& name = "user.txt") {
    int slot = userdict_open(write(name, text).c_str(), "inp");
    EXPECT_GE(slot, 0);
    return user_dict_at(slot);
  }
  static std::string find(const UserDict* d, const char* key) {
    const char* t = d->find(key);
    // A std::string must not be built from a null pointer, so a missing key becomes a text that
    // the rows can compare.
    return t == nullptr ? "(none)" : t;
  }
};

TEST_F(UserDictTest, ReadsKeysAndTranslationsAsTheFileWritesThem) {
  // A line of blanks is passed over and reading goes on, while a line with nothing in it ends the
  // dictionary, also when it ends in \r\n. The \r is not part of a translation.
  struct Row {
    const char* file;
    const char* key;
    const char* translation;
  } rows[] = {
      {"color\tcolour\n", "color", "colour"},
      {"  key \t\t  [k i] \n", "key", "[k i]"},  // blanks and a second TAB are skipped
      {"cr\tlf\r\nnext\tline\r\n", "next", "line"},
      {"   \nafter\tblanks\n", "after", "blanks"},
      {"w\tfirst\nw\tsecond\n", "w", "second"},  // the later line wins
      {"A\tcapital\na\tsmall\n", "A", "capital"},
      {"A\tcapital\na\tsmall\n", "a", "small"},
      {"inner key\tx\n", "inner key", "x"},
      {"one\t1\n\ntwo\t2\n", "two", "(none)"},  // an empty line ends the dictionary
      {"one\t1\r\n\r\ntwo\t2\r\n", "two", "(none)"},
  };
  for (const Row& row : rows) {
    // Frees the slots, so that a row cannot find keys left by the one before.
    user_dicts_reset();
    EXPECT_EQ(find(open(row.file), row.key), row.translation) << row.file;
  }
  EXPECT_TRUE(testing::dict_reports().empty());
}

TEST_F(UserDictTest, SkipsABadLineWithItsReportAndGoesOnWithoutAborting) {
  // With the TAB and the x the line has 82 characters, over the limit of 79.
  const std::string too_long(80, 'x');
  struct Row {
    std::string line;
    std::string report;
  } rows[] = {
      {"lone", "USER DICT: Missing translation value for key lone"},
      {"tab\tin\tside", "USER DICT: Invalid character (\t) found in user dictionary"},
      {"caf\xE9\tx", "USER DICT: Invalid character (\xE9) found in user dictionary"},
      {too_long + "\tx", "USER DICT: Line longer than 79 characters skipped in user dictionary " +
                             (folder() / "user.txt").string()},
  };
  for (const Row& row : rows) {
    user_dicts_reset();
    testing::dict_reports().clear();
    // The bad line stands between two good ones. Finding both, "1" and "2" joined to "12", shows
    // that reading went on after it.
    UserDict* d = open("first\t1\n" + row.line + "\nlast\t2\n");
    EXPECT_TRUE(reported(row.report)) << row.line;
    EXPECT_EQ(find(d, "first") + find(d, "last"), "12") << row.line;
    // Checked apart from the report, because the recording callback hands each report on to
    // abort_on_error.
    EXPECT_EQ(get_abort(), 0) << row.line;
  }
}

TEST_F(UserDictTest, AMissingOrEmptyFileIsAnEmptyDictionary) {
  // Null stands for no file at all, "" for a file of no bytes.
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    user_dicts_reset();
    std::string path = (folder() / "absent.txt").string();
    if (text != nullptr) write("absent.txt", text);
    int slot = userdict_open(path.c_str(), "inp");
    ASSERT_EQ(slot, 0);
    TesselText t("inp: @1 a @2");
    // 0 means that nothing was replaced. userdict_lookup_builtin counts the other way: 0 for a
    // replacement and 1 for none.
    EXPECT_EQ(callDictLookup(slot, t.mark(1), t.mark(2)), 0);
    EXPECT_TRUE(testing::dict_reports().empty());
    EXPECT_EQ(get_abort(), 0);
    std::filesystem::remove(path);
  }
}

TEST_F(UserDictTest, AnOpenFileKeepsItsSlotAndIsReadAgain) {
  std::string path = write("user.txt", "a\tone\n");
  int slot = userdict_open(path.c_str(), "inp");
  write("user.txt", "a\ttwo\n");
  EXPECT_EQ(userdict_open(path.c_str(), "inp"), slot);
  // The second opening replaced the content: the slot gives the new translation, not the one first
  // read.
  EXPECT_EQ(find(user_dict_at(slot), "a"), "two");
  EXPECT_EQ(userdict_find(path.c_str(), "inp"), slot);
  // A slot belongs to a file and a stream together, so the same path with another stream is not
  // found.
  EXPECT_EQ(userdict_find(path.c_str(), "phone"), -1);
  // Reopening the first file used up no second slot, so the next new file gets slot 1. After the
  // loop the slots are all taken and a further file is refused with -1.
  for (int i = 1; i < kUserDictSlots; ++i) {
    EXPECT_EQ(userdict_open(write("d" + std::to_string(i), "").c_str(), "inp"), i);
  }
  EXPECT_EQ(userdict_open(write("sixth", "").c_str(), "inp"), -1);
}

TEST_F(UserDictTest, RefusesAStreamThatCannotKeyIt) {
  std::string path = write("user.txt", "a\tb\n");
  struct Row {
    const char* stream;
    const char* report;
  } rows[] = {
      {"", "USER DICT: No stream name specified for dictionary"},
      {"nosuch", "USER DICT: Stream name nosuch does not exist"},
      {"morph",
       "USER DICT: Stream morph is not a single character stream for association with user "
       "dictionary"},
  };
  // The file itself is good, so each refusal comes from the stream name.
  for (const Row& row : rows) {
    EXPECT_EQ(userdict_open(path.c_str(), row.stream), -1) << row.stream;
    EXPECT_TRUE(reported(row.report)) << row.stream;
  }
  EXPECT_EQ(user_dict_at(0), nullptr);  // the slot is free again
}

TEST_F(UserDictTest, ReplacesTheRangeByTheTranslation) {
  open("color\tcolour\n");
  TesselText t("inp: @1 c o l o r @2 ' ' x");
  PointerVar left;
  PointerVar right;
  left.mark = t.mark(1);
  right.mark = t.mark(2);
  IntVar slot;
  // The first dictionary opened after the reset in SetUp has slot 0.
  slot.value = 0;
  ASSERT_EQ(userdict_lookup_builtin(&slot, &left, &right), 0);
  EXPECT_EQ(t.read(Stream::inp), "c o l o u r ' ' x");
  char text[16];
  // Both marks still enclose the range after its letters have been exchanged, so a caller can go
  // on using them.
  EXPECT_STREQ(get_stream_text(Stream::inp, left.mark, right.mark, text, sizeof text), "colour");
  // No key: nothing changes, and no report.
  EXPECT_EQ(userdict_lookup_builtin(&slot, &left, &right), 1);
  EXPECT_TRUE(testing::dict_reports().empty());
}

TEST_F(UserDictTest, ReportsALookupThatCannotBeMade) {
  open("a\tb\n");
  // @3 stands in morph alone, so in the last two rows one end of the range is missing from inp.
  TesselText t("inp: @1 a @2 | morph: @1 root @3");
  ASSERT_TRUE(t.ok()) << t.error();
  // -1 and 5 are no slot numbers at all; 3 is one, but nothing has been opened there. The reports
  // are not cleared between rows because each row expects a different text.
  struct Row {
    int slot;
    SyncMark* left;
    SyncMark* right;
    const char* report;
  } rows[] = {
      {-1, t.mark(1), t.mark(2),
       "USER DICT: Invalid dictionary number of -1 given to callDictLookup function"},
      {5, t.mark(1), t.mark(2),
       "USER DICT: Invalid dictionary number of 5 given to callDictLookup function"},
      {3, t.mark(1), t.mark(2), "USER DICT: Dictionary number 3 not defined"},
      {0, t.mark(3), t.mark(2), "USER DICT: Left sync mark for dictionary lookup not in stream"},
      {0, t.mark(1), t.mark(3), "USER DICT: Right sync mark for dictionary lookup not in stream"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(callDictLookup(row.slot, row.left, row.right), 0) << row.report;
    EXPECT_TRUE(reported(row.report)) << row.report;
  }
  EXPECT_EQ(callDictLookup(0, t.mark(2), t.mark(1)), 0);  // the marks out of order
  // None of the calls changed the text, although a is a key of the open dictionary.
  EXPECT_EQ(t.read(Stream::inp), "a");
}

TEST_F(UserDictTest, TheStartOpensBothFilesOfTheCurrentDirectory) {
  // Only the second of the two files exists, which shows that a missing first one does not keep
  // the second from being read.
  write("rootdict.txt", "tomato\t[t x m A t o]\n");
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder());
  open_user_dicts(&vars().maindict_slot, &vars().rootdict_slot);
  // The current directory belongs to the whole process and TearDown deletes this folder, so the
  // old one is restored at once.
  std::filesystem::current_path(before);
  EXPECT_EQ(vars().maindict_slot, 0);  // no maindict.txt: an empty dictionary
  // The missing file still took slot 0, so the numbers do not depend on which files are present.
  EXPECT_EQ(vars().rootdict_slot, 1);
  EXPECT_EQ(find(user_dict_at(1), "tomato"), "[t x m A t o]");
  EXPECT_EQ(get_abort(), 0);
}

}  // namespace
}  // namespace korvan
