/*
 * Drives the table of logical files, where each entry can have inputs that are read one after
 * another and outputs that all receive what is written. A test assigns text buffers, disk files or
 * null files to an entry, opens it, moves text through it and compares the result. Failures show
 * up both in return values and in the reports gathered by record_report, whose order and exact
 * text many tests check. The table has a fixed size and is reset after each test.
 */
#include "tessel/io/logical_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

using testing::record_report;
using testing::reports;

// Lets unique_ptr release a buffer through textbuf_free, even when a failed ASSERT leaves the test
// early.
struct BufferDeleter {
  void operator()(TextBuffer* buffer) const { textbuf_free(buffer); }
};
using Buffer = std::unique_ptr<TextBuffer, BufferDeleter>;

// Writing leaves the cursor behind the text, yet an lfile that reads the buffer starts at its
// first character, as the tests below show.
Buffer buffer_with(const char* text) {
  Buffer buffer(textbuf_create(0));
  textbuf_put_string(buffer.get(), text, false);
  return buffer;
}

class LogicalFileTest : public testing::ScratchDirTest {
 protected:
  // The base SetUp goes first, since it enters the scratch directory and clears the reports. The
  // six names then take slots 6 to 11 after the builtins in 0 to 5, so the table of 12 is full
  // when a test begins. Tests that need another name must undefine one first.
  void SetUp() override {
    ScratchDirTest::SetUp();
    ASSERT_EQ(lfile_init(12, record_report), 1);
    for (const char* name : {"wordsin", "cmdfile", "sprout", "varin", "varout", "execfile"}) {
      ASSERT_NE(lfile_define(name), kNoLfile);
    }
  }

  // Reads every remaining line of the lfile.
  static std::vector<std::string> read_all(int index) {
    // Each line is copied, because the next read puts other text in the lfile's line buffer. The
    // loop ends on any result but 1, so a failed read looks like the end here, and a null input
    // would keep it running forever.
    std::vector<std::string> lines;
    while (lfile_read_line(index, nullptr) == 1)
      lines.emplace_back(textbuf_data(lfile_line(index)));
    return lines;
  }
};

TEST_F(LogicalFileTest, BuiltinsComeFirst) {
  EXPECT_EQ(lfile_builtin_count(), 6);
  EXPECT_EQ(lfile_find("pgmin"), 0);
  EXPECT_EQ(lfile_builtin(BuiltinLfile::cmdout), 3);
  EXPECT_EQ(lfile_find("prmout"), 5);
  EXPECT_EQ(lfile_find("wordsin"), 6);
  EXPECT_EQ(lfile_find("execfile"), 11);
  EXPECT_EQ(lfile_find(""), kNoLfile);
  EXPECT_EQ(lfile_find(nullptr), kNoLfile);
  EXPECT_EQ(lfile_find("nothing"), kNoLfile);
  // The slots run from 0 to 11, so 12 is the first index past the end.
  EXPECT_EQ(lfile_entry(12), nullptr);
  EXPECT_EQ(lfile_entry(-1), nullptr);
}

TEST_F(LogicalFileTest, DefiningReportsDuplicatesAndAFullTable) {
  // A null name fails without a report, which is why only two are expected below. The table is
  // already full when sprout is defined again, so the duplicate check must come before the search
  // for a free slot.
  EXPECT_EQ(lfile_define(nullptr), kNoLfile);
  EXPECT_EQ(lfile_define("sprout"), kNoLfile);
  EXPECT_EQ(lfile_define("thirteenth"), kNoLfile);
  EXPECT_EQ(reports(), (std::vector<std::string>{
                           "LFILE|sprout is already defined",
                           "LOGIO|There are too many interactive lfiles; use a bigger -lfiles "
                           "argument on the TesselTools command line"}));
  lfile_undefine(lfile_find("varin"));
  EXPECT_EQ(lfile_find("varin"), kNoLfile);
  // The new name takes slot 9, which varin has just left. Names are kept to 19 characters, and the
  // lookup by the full name still succeeds, so only that much of it can count.
  EXPECT_EQ(lfile_define("a-name-longer-than-nineteen"), 9);
  EXPECT_STREQ(lfile_name(9), "a-name-longer-than-");
  EXPECT_EQ(lfile_find("a-name-longer-than-nineteen"), 9);
}

TEST_F(LogicalFileTest, OpeningANewNameForOutputWritesADiskFileOfThatName) {
  // Makes room in the full table, because opening an unknown name has to define it.
  lfile_undefine(lfile_find("execfile"));
  ASSERT_EQ(lfile_open("trace", FileMode::write), 1);
  int trace = lfile_find("trace");
  ASSERT_NE(trace, kNoLfile);
  // The third argument selects the inputs when true and the outputs when false. For inputs, a true
  // fourth argument asks whether the file is the one now being read.
  EXPECT_EQ(lfile_has_file(trace, "trace", false, false), 1);
  EXPECT_EQ(lfile_printf(trace, false, "%d frames", 12), 1);
  // A null format counts as success and adds nothing to the file.
  EXPECT_EQ(lfile_printf(trace, false, nullptr), 1);
  lfile_close(trace);
  EXPECT_EQ(read_file("trace"), "12 frames");
  // Closing keeps the definition, so the index in trace is still good after the file is reopened.
  ASSERT_EQ(lfile_open("trace", FileMode::append), 1);
  lfile_write(trace, "!", true);
  lfile_close(trace);
  EXPECT_EQ(read_file("trace"), "12 frames!");
  EXPECT_TRUE(reports().empty());
}

TEST_F(LogicalFileTest, OpeningForInputFindsADiskFileOrReports) {
  // With no input assigned, opening falls back on a disk file named like the lfile. None exists
  // yet, which gives the single report; the second attempt finds one. Lines come back with a space
  // before the newline.
  EXPECT_EQ(lfile_open("varin", FileMode::read), 0);
  write_file("varin", "x = 1\n");
  ASSERT_EQ(lfile_open("varin", FileMode::read), 1);
  EXPECT_EQ(read_all(lfile_find("varin")), std::vector<std::string>{"x = 1 \n"});
  EXPECT_EQ(reports(),
            std::vector<std::string>{"LFILE OPEN|Opening file varin with no input file attached"});
}

TEST_F(LogicalFileTest, ModeClashesAreReportedAndOtherReopensChangeNothing) {
  int sprout = lfile_find("sprout");
  Buffer text = buffer_with("");
  lfile_assign(sprout, "out", textbuf_file_kind, text.get(), FileMode::write);
  ASSERT_EQ(lfile_open("sprout", FileMode::write), 1);
  EXPECT_EQ(lfile_open("sprout", FileMode::read), 0);
  // Append on an lfile that is already open returns 1 and leaves its state alone, even when it is
  // open for input as wordsin is below. Only the read and write clashes are refused and reported.
  EXPECT_EQ(lfile_open("sprout", FileMode::append), 1);

  int wordsin = lfile_find("wordsin");
  Buffer words = buffer_with("a\n");
  lfile_assign(wordsin, "in", textbuf_file_kind, words.get(), FileMode::read);
  ASSERT_EQ(lfile_open("wordsin", FileMode::read), 1);
  EXPECT_EQ(lfile_open("wordsin", FileMode::write), 0);
  EXPECT_EQ(lfile_open("wordsin", FileMode::append), 1);
  EXPECT_EQ(lfile_entry(wordsin)->state, LfileStatus::input);
  EXPECT_EQ(reports(), (std::vector<std::string>{
                           "LFILE OPEN|The file sprout is currently opened for OUTPUT",
                           "LFILE OPEN|The file wordsin is currently opened for INPUT"}));
}

TEST_F(LogicalFileTest, ReadsTheInputsOneAfterTheOther) {
  int wordsin = lfile_find("wordsin");
  // The first input has no final newline. Its last line must still come back complete, as "two
  // \n", and not run into "three".
  Buffer first = buffer_with("one\ntwo");
  Buffer second = buffer_with("three\n");
  lfile_assign(wordsin, "first", textbuf_file_kind, first.get(), FileMode::read);
  lfile_assign(wordsin, "second", textbuf_file_kind, second.get(), FileMode::read);
  ASSERT_EQ(lfile_open("wordsin", FileMode::read), 1);
  EXPECT_EQ(lfile_has_file(wordsin, "first", true, true), 1);
  EXPECT_EQ(read_all(wordsin), (std::vector<std::string>{"one \n", "two \n", "three \n"}));
  // After the last line the final input stays the current one, and further reads give -1 without a
  // report.
  EXPECT_EQ(lfile_has_file(wordsin, "second", true, true), 1);
  EXPECT_EQ(lfile_getc(wordsin), -1);
  EXPECT_EQ(lfile_at_end(wordsin), 1);
  EXPECT_TRUE(reports().empty());
}

TEST_F(LogicalFileTest, ReadsCharacterByCharacter) {
  int wordsin = lfile_find("wordsin");
  Buffer text = buffer_with("hi\n\xE9");
  lfile_assign(wordsin, "in", textbuf_file_kind, text.get(), FileMode::read);
  lfile_open("wordsin", FileMode::read);
  std::string seen;
  for (int c = lfile_getc(wordsin); c != -1; c = lfile_getc(wordsin)) {
    seen += static_cast<char>(c);
    if (c == 0xE9) {  // characters above 127 are not mistaken for the end
      EXPECT_EQ(lfile_ungetc(wordsin), 1);
      // This second read happens inside the branch and is not added to seen, so the character
      // appears there just once.
      EXPECT_EQ(lfile_getc(wordsin), 0xE9);
    }
  }
  EXPECT_EQ(seen, "hi \n\xE9 \n");
  // With the line cleared there is no character left to step back over.
  lfile_clear_line(wordsin);
  EXPECT_EQ(lfile_ungetc(wordsin), 0);
}

TEST_F(LogicalFileTest, ReadingWithoutAnOpenInputIsReported) {
  int varin = lfile_find("varin");
  EXPECT_EQ(lfile_read_line(varin, nullptr), 0);
  // An lfile that was never opened does not count as being at its end.
  EXPECT_EQ(lfile_at_end(varin), 0);
  Buffer text = buffer_with("x\n");
  lfile_assign(varin, "in", textbuf_file_kind, text.get(), FileMode::read);
  lfile_open("varin", FileMode::read);
  // Taking away the only input leaves the lfile open with nothing to read, so the next read gives
  // a different report from the one for a closed lfile.
  lfile_remove(varin, "in", true);
  EXPECT_EQ(lfile_read_line(varin, nullptr), 0);
  lfile_assign(varin, "again", textbuf_file_kind, text.get(), FileMode::read);
  EXPECT_EQ(lfile_has_file(varin, "again", true, true), 1);  // opened at once
  EXPECT_EQ(reports(),
            (std::vector<std::string>{"LOGIO|Logical file varin is not open for input",
                                      "LOGIO|No input files are assigned to logical file varin"}));
}

TEST_F(LogicalFileTest, InputIsEchoedToTheOutputs) {
  int cmdin = lfile_find("cmdin");
  Buffer text = buffer_with("say it\n");
  Buffer echo = buffer_with("");
  lfile_assign(cmdin, "in", textbuf_file_kind, text.get(), FileMode::read);
  // One lfile can hold an input and an output together. Opening it for reading opens the output
  // too, and the echo receives the line in its changed form, with the added space.
  lfile_assign(cmdin, "echo", textbuf_file_kind, echo.get(), FileMode::write);
  lfile_open("cmdin", FileMode::read);
  read_all(cmdin);
  EXPECT_STREQ(textbuf_data(echo.get()), "say it \n");
}

TEST_F(LogicalFileTest, ANullInputNeverEnds) {
  int cmdin = lfile_find("cmdin");
  lfile_assign(cmdin, "null", null_file_kind, nullptr, FileMode::read);
  lfile_open("cmdin", FileMode::read);
  // Three reads stand for an endless supply. Each gives a bare newline, without the space that
  // other lines get.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(lfile_read_line(cmdin, nullptr), 1);
    EXPECT_STREQ(textbuf_data(lfile_line(cmdin)), "\n");
  }
}

TEST_F(LogicalFileTest, AnOutputOnlyKindIsRefusedAsInput) {
  int varin = lfile_find("varin");
  // The refusal comes at assignment, before varin is ever opened.
  EXPECT_EQ(lfile_assign(varin, "stderr", stderr_file_kind, nullptr, FileMode::read), 0);
  EXPECT_EQ(reports(),
            std::vector<std::string>{"LFILE ASSIGN|Can't open assigned input file stderr"});
}

TEST_F(LogicalFileTest, AClosedLfileIsReportedOncePerOpen) {
  int varout = lfile_find("varout");
  EXPECT_EQ(lfile_write(varout, "a", false), 0);
  // Only the first write to a closed lfile returns 0 and reports. Later ones return 1 though
  // nothing is written, and lfile_printf shares that silence. Opening makes the report due again,
  // so the write after the close fails once more. The two calls use different tags, LOGIO and
  // LFILE, which shows who reported.
  EXPECT_EQ(lfile_write(varout, "b", false), 1);
  EXPECT_EQ(lfile_printf(varout, false, "c"), 1);
  lfile_open("varout", FileMode::write);
  lfile_close(varout);
  EXPECT_EQ(lfile_printf(varout, false, "d"), 0);
  EXPECT_EQ(reports(),
            (std::vector<std::string>{"LOGIO|Logical file varout is not open for output",
                                      "LFILE|Logical file varout is not open for output"}));
}

TEST_F(LogicalFileTest, LfilesShareAnOutputFileOfOneName) {
  int sprout = lfile_find("sprout");
  int varout = lfile_find("varout");
  lfile_assign(sprout, "shared.txt", disk_file_kind, nullptr, FileMode::write);
  lfile_assign(varout, "shared.txt", disk_file_kind, nullptr, FileMode::write);
  // Assigning the same file to the same lfile again adds no reference, so the count below is 2 and
  // not 3.
  lfile_assign(varout, "shared.txt", disk_file_kind, nullptr, FileMode::write);
  OutputFile* shared = lfile_entry(sprout)->outputs->file;
  EXPECT_EQ(lfile_entry(varout)->outputs->file, shared);
  EXPECT_EQ(shared->references, 2);
  lfile_open("sprout", FileMode::write);
  lfile_open("varout", FileMode::write);
  // The count of opens goes up once for each lfile that opens the file. Closing sprout brings it
  // from 2 to 1, and the disk file must stay open for varout, whose text then follows "one ".
  EXPECT_EQ(shared->opens, 2);
  lfile_write(sprout, "one ", false);
  lfile_close(sprout);
  lfile_close(sprout);  // closing twice must not take the other lfile's open away
  EXPECT_EQ(shared->opens, 1);
  EXPECT_EQ(lfile_write(varout, "two", false), 1);
  lfile_close(varout);
  EXPECT_EQ(shared->opens, 0);
  EXPECT_EQ(read_file("shared.txt"), "one two");
}

TEST_F(LogicalFileTest, RemovingFiles) {
  int wordsin = lfile_find("wordsin");
  Buffer first = buffer_with("first\n");
  Buffer second = buffer_with("second\n");
  lfile_assign(wordsin, "first", textbuf_file_kind, first.get(), FileMode::read);
  lfile_assign(wordsin, "second", textbuf_file_kind, second.get(), FileMode::read);
  lfile_assign(wordsin, "log", disk_file_kind, nullptr, FileMode::append);
  lfile_open("wordsin", FileMode::read);
  // Removing the input being read moves on to the next one.
  EXPECT_EQ(lfile_remove(wordsin, "first", true), 1);
  EXPECT_EQ(lfile_has_file(wordsin, "second", true, true), 1);
  EXPECT_EQ(read_all(wordsin), std::vector<std::string>{"second \n"});

  // The first removal names an input that is already gone. Of the two outputs, nowhere is unknown
  // to every lfile, while elsewhere exists through sprout but does not belong to wordsin, so each
  // gets its own report.
  EXPECT_EQ(lfile_remove(wordsin, "first", true), 0);
  EXPECT_EQ(lfile_remove(wordsin, "nowhere", false), 0);
  lfile_assign(lfile_find("sprout"), "elsewhere", null_file_kind, nullptr, FileMode::write);
  EXPECT_EQ(lfile_remove(wordsin, "elsewhere", false), 0);
  EXPECT_EQ(lfile_remove(wordsin, "log", false), 1);
  EXPECT_EQ(lfile_has_file(wordsin, "log", false, false), 0);
  // The log has no "first" line because that input was removed before anything was read from it.
  EXPECT_EQ(read_file("log"), "second \n");
  EXPECT_EQ(reports(), (std::vector<std::string>{
                           "LFILE REMOVE|The input file first is not assigned to wordsin",
                           "LFILE REMOVE|The output physical file nowhere is not defined",
                           "LFILE REMOVE|The output file elsewhere is not assigned to wordsin"}));

  // Now elsewhere is an output of two lfiles and an input of a third, so removing it everywhere
  // has to clear both kinds of list.
  lfile_assign(lfile_find("varout"), "elsewhere", null_file_kind, nullptr, FileMode::write);
  lfile_assign(wordsin, "elsewhere", null_file_kind, nullptr, FileMode::read);
  lfile_remove_everywhere("elsewhere");
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(lfile_has_file(i, "elsewhere", false, false), 0);
    EXPECT_EQ(lfile_has_file(i, "elsewhere", true, false), 0);
  }
}

TEST_F(LogicalFileTest, FilesAssignedOrRemovedWhileOpenAreOpenedAtOnce) {
  int varout = lfile_find("varout");
  Buffer first = buffer_with("");
  Buffer later = buffer_with("");
  lfile_assign(varout, "first", textbuf_file_kind, first.get(), FileMode::write);
  ASSERT_EQ(lfile_open("varout", FileMode::write), 1);
  ASSERT_EQ(lfile_assign(varout, "later", textbuf_file_kind, later.get(), FileMode::write), 1);
  // The newest assignment heads the list, so this is the count of later, opened by the assignment
  // itself.
  EXPECT_EQ(lfile_entry(varout)->outputs->file->opens, 1);
  lfile_write(varout, "both", false);
  EXPECT_STREQ(textbuf_data(first.get()), "both");
  EXPECT_STREQ(textbuf_data(later.get()), "both");

  int wordsin = lfile_find("wordsin");
  Buffer text = buffer_with("x\n");
  lfile_assign(wordsin, "in", textbuf_file_kind, text.get(), FileMode::read);
  // A missing input can be assigned while the lfile is closed, and opening succeeds because only
  // the first input is opened then. The failure appears when removing "in" moves on to gone.txt:
  // the removal returns 0 and the lfile is at its end.
  lfile_assign(wordsin, "gone.txt", disk_file_kind, nullptr, FileMode::read);
  ASSERT_EQ(lfile_open("wordsin", FileMode::read), 1);
  EXPECT_EQ(lfile_remove(wordsin, "in", true), 0);
  EXPECT_EQ(lfile_has_file(wordsin, "gone.txt", true, true), 0);
  EXPECT_EQ(lfile_at_end(wordsin), 1);
  EXPECT_EQ(reports(), std::vector<std::string>{"LFILE REMOVE|Can't open the next input file "
                                                "gone.txt for logical file wordsin"});
}

TEST_F(LogicalFileTest, FailingToOpenAnOutputLeavesTheCountsAlone) {
  int sprout = lfile_find("sprout");
  // Outputs are opened newest first: the good file is open by the time the bad one fails.
  lfile_assign(sprout, "no-such-dir/bad.txt", disk_file_kind, nullptr, FileMode::write);
  lfile_assign(sprout, "good.txt", disk_file_kind, nullptr, FileMode::write);
  EXPECT_EQ(lfile_open("sprout", FileMode::write), 0);
  // The count of good.txt had reached 1 when the other file failed, so the failed open has to
  // bring it back to 0.
  for (OutputAssignment* a = lfile_entry(sprout)->outputs; a != nullptr; a = a->next) {
    EXPECT_EQ(a->file->opens, 0) << a->file->name;
  }
  EXPECT_EQ(reports(),
            std::vector<std::string>{"LFILE OPEN|Can't open no-such-dir/bad.txt for output"});
}

TEST_F(LogicalFileTest, ListsTheTable) {
  Buffer listing = buffer_with("");
  int prmout = lfile_find("prmout");
  // The listing goes through prmout into a buffer, where it can be compared as text. prmout
  // therefore shows up as open for output in its own listing.
  lfile_assign(prmout, "listing", textbuf_file_kind, listing.get(), FileMode::write);
  lfile_open("prmout", FileMode::write);
  lfile_assign(lfile_find("cmdin"), "null", null_file_kind, nullptr, FileMode::read);
  // Append mode is what puts the (+) behind the name in the listing.
  lfile_assign(lfile_find("cmdout"), "log", null_file_kind, nullptr, FileMode::append);
  lfile_list_one(lfile_find("cmdin"), prmout);
  lfile_list_one(lfile_find("cmdout"), prmout);
  lfile_list_one(lfile_find("varin"), prmout);
  lfile_list_one(prmout, prmout);
  EXPECT_STREQ(textbuf_data(listing.get()),
               "  cmdin (closed)\n    input files:\n      null\n"
               "  cmdout (closed)\n    output files:\n      log (+)\n"
               "  varin (closed)\n    no files assigned\n"
               "  prmout (output)\n    output files:\n      listing\n");
  // Emptied so that the full listing starts at offset 0, where the prefix check below looks for
  // it.
  textbuf_clear(listing.get());
  EXPECT_EQ(lfile_list(prmout), 12);
  std::string all = textbuf_data(listing.get());
  EXPECT_EQ(all.rfind("logical files:\n  pgmin (closed)\n", 0), 0U) << all;
  // A raised flush flag stops the listing before its first entry. It is lowered again because it
  // is not tied to this table and would affect later tests.
  set_flush_flag(1);
  EXPECT_EQ(lfile_list(prmout), 0);
  set_flush_flag(0);
}

}  // namespace
}  // namespace korvan
