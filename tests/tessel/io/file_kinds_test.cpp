/*
 * Exercises each kind of physical file through its own function pointers: disk, text buffer, null,
 * standard error, message box and console. file_of copies a kind and binds a name and data to it,
 * and every call then passes that copy back as its first argument. The kinds differ mainly in when
 * they report the end of input and in what they do with text written before opening, so those
 * results are checked step by step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "io_fixture.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/physical_file.h"

namespace korvan {
namespace {

struct BufferDeleter {
  void operator()(TextBuffer* buffer) const { textbuf_free(buffer); }
};
using Buffer = std::unique_ptr<TextBuffer, BufferDeleter>;

// A physical file of the kind, as a logical file would hold it.
PhysicalFileKind file_of(const PhysicalFileKind& kind, const char* name, void* data) {
  // State is kept in the copy, so the shared kind stays unchanged. The message box, for one,
  // replaces a null data pointer with a buffer.
  PhysicalFileKind file = kind;
  file.name = name;
  file.data = data;
  return file;
}

// Reads one line into a fresh buffer; "<fail>" when read_line fails.
std::string read_line(PhysicalFileKind& file) {
  Buffer line(textbuf_create(0));
  // Success with no text is a different outcome from failure: a disk file gives "" when it first
  // meets its end and fails on the next read.
  if (file.read_line(&file, line.get(), nullptr) == 0) return "<fail>";
  return textbuf_data(line.get());
}

TEST(LineEndTest, BlankBeforeTheNewline) {
  struct Case {
    const char* text;
    int result;
    const char* after;
  };
  // The result tells whether the text ended in a newline. A blank is added only where none
  // precedes the newline, and text without a newline is left alone.
  for (Case c : {Case{"word\n", 1, "word \n"}, Case{"word \n", 1, "word \n"}, Case{"\n", 1, " \n"},
                 Case{"word", 0, "word"}, Case{"", 0, ""}}) {
    Buffer line(textbuf_create(0));
    textbuf_put_string(line.get(), c.text, false);
    EXPECT_EQ(line_end_blank(line.get()), c.result) << c.text;
    EXPECT_STREQ(textbuf_data(line.get()), c.after) << c.text;
  }
  // ensure_trailing_blank needs no newline and extends even an empty text. The result column is
  // not used in this loop.
  for (Case c : {Case{"word", 1, "word "}, Case{"word ", 1, "word "}, Case{"", 1, " "}}) {
    Buffer line(textbuf_create(0));
    textbuf_put_string(line.get(), c.text, false);
    ensure_trailing_blank(line.get());
    EXPECT_STREQ(textbuf_data(line.get()), c.after) << c.text;
  }
}

class DiskFileTest : public testing::ScratchDirTest {
 protected:
  void TearDown() override {
    // Closing a file that is already closed succeeds, so this suits tests that closed it
    // themselves. The stop flag is global and would end a file in a later test if it stayed set.
    file_.close(&file_);
    set_flush_flag(0);
    ScratchDirTest::TearDown();
  }
  PhysicalFileKind file_ = file_of(disk_file_kind, "words.txt", nullptr);
};

TEST_F(DiskFileTest, ReadsLinesWithABlankBeforeEachNewline) {
  write_file("words.txt", "one two\nthree\n");
  ASSERT_EQ(file_.open(&file_, FileMode::read), 1);
  EXPECT_EQ(read_line(file_), "one two \n");
  EXPECT_EQ(file_.at_end(&file_), 0);
  EXPECT_EQ(read_line(file_), "three \n");
  // Both lines have been read, but the end is noticed only by a read that runs into it. A loop on
  // at_end therefore gets one extra, empty line.
  EXPECT_EQ(file_.at_end(&file_), 0);
  EXPECT_EQ(read_line(file_), "");
  EXPECT_EQ(file_.at_end(&file_), 1);
  EXPECT_EQ(read_line(file_), "<fail>");
}

TEST_F(DiskFileTest, AssemblesLongLinesAndKeepsAnUnendedLastLine) {
  std::string long_line(150, 'x');
  write_file("words.txt", long_line + "\nlast");
  ASSERT_EQ(file_.open(&file_, FileMode::read), 1);
  EXPECT_EQ(read_line(file_), long_line + " \n");
  // Without a newline the last line gains neither blank nor newline. Reading it already ran into
  // the end, so at_end is 1 at once, unlike after a line that was ended.
  EXPECT_EQ(read_line(file_), "last");
  EXPECT_EQ(file_.at_end(&file_), 1);
}

TEST_F(DiskFileTest, WritesAppendsAndFailsWithoutAFile) {
  EXPECT_EQ(file_.write(&file_, "lost", false), 0);
  EXPECT_EQ(file_.open(&file_, static_cast<FileMode>(7)), 0);
  EXPECT_EQ(file_.open(&file_, FileMode::read), 0);  // there is no words.txt yet
  ASSERT_EQ(file_.open(&file_, FileMode::write), 1);
  EXPECT_EQ(file_.open(&file_, FileMode::read), 1);  // already open: kept as it is
  EXPECT_EQ(file_.write(&file_, "ab", true), 1);
  // The file is still open here, so the text is visible only because the last argument of write
  // flushed it.
  EXPECT_EQ(read_file("words.txt"), "ab");
  ASSERT_EQ(file_.close(&file_), 1);
  EXPECT_EQ(file_.close(&file_), 1);
  ASSERT_EQ(file_.open(&file_, FileMode::append), 1);
  file_.write(&file_, "cd", false);
  file_.close(&file_);
  EXPECT_EQ(read_file("words.txt"), "abcd");
}

TEST_F(DiskFileTest, AStopRequestEndsTheFileOnce) {
  write_file("words.txt", "one\n");
  ASSERT_EQ(file_.open(&file_, FileMode::read), 1);
  // at_end consumes the request: it answers 1 once and clears the flag. Nothing has been read yet,
  // so the next call answers 0.
  set_flush_flag(1);
  EXPECT_EQ(file_.at_end(&file_), 1);
  EXPECT_EQ(flush_flag(), 0);
  EXPECT_EQ(file_.at_end(&file_), 0);
}

TEST(TextBufferFileTest, ReadsAndWritesItsBuffer) {
  Buffer text(textbuf_create(0));
  PhysicalFileKind file = file_of(textbuf_file_kind, "buffer", text.get());
  ASSERT_EQ(file.open(&file, FileMode::write), 1);
  file.write(&file, "alpha\nbeta ", false);
  ASSERT_EQ(file.open(&file, FileMode::append), 1);
  file.write(&file, "\n", false);
  ASSERT_EQ(file.open(&file, FileMode::read), 1);
  EXPECT_EQ(read_line(file), "alpha \n");
  EXPECT_EQ(file.at_end(&file), 0);
  // The blank written after beta is kept and not doubled.
  EXPECT_EQ(read_line(file), "beta \n");
  // Unlike a disk file, a buffer knows its end right after the last line, with no extra empty
  // read.
  EXPECT_EQ(file.at_end(&file), 1);

  PhysicalFileKind empty = file_of(textbuf_file_kind, "none", nullptr);
  EXPECT_EQ(empty.open(&empty, FileMode::read), 0);
  // With no buffer, at_end is 1, so a reading loop stops at once.
  EXPECT_EQ(empty.at_end(&empty), 1);
}

TEST(NullAndStderrFileTest, NullReadsEmptyLinesForEverAndStderrWrites) {
  PhysicalFileKind null_file = file_of(null_file_kind, "null", nullptr);
  // The null file never ends, so a loop that waits for at_end would not finish. Its lines are bare
  // newlines without the usual blank.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(read_line(null_file), "\n");
    EXPECT_EQ(null_file.at_end(&null_file), 0);
  }
  EXPECT_EQ(null_file.write(&null_file, "dropped", true), 1);

  PhysicalFileKind err = file_of(stderr_file_kind, "stderr", nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(err.write(&err, "to stderr", true), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to stderr");
  EXPECT_EQ(read_line(err), "");
}

TEST(MessageBoxFileTest, ShowsOneBoxPerCompletedWrite) {
  PhysicalFileKind box = file_of(msgbox_file_kind, "Marivelle output", nullptr);
  // Until it is opened, a message box refuses text and counts as ended.
  EXPECT_EQ(box.write(&box, "early", false), 0);
  EXPECT_EQ(box.at_end(&box), 1);
  ASSERT_EQ(box.open(&box, FileMode::write), 1);
  ::testing::internal::CaptureStderr();
  // Text is held back until a write ends in a newline, so these two writes share one box. The
  // newline inside "two\nlines\n" does not split it, and that box appears without the flush
  // argument.
  box.write(&box, "Error: ", false);
  box.write(&box, "DICTINIT: gone.\n", true);
  box.write(&box, "two\nlines\n", false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Marivelle output: Error: DICTINIT: gone.\nMarivelle output: two\nlines\n");
  box.write(&box, "pending", false);
  ASSERT_EQ(box.open(&box, FileMode::write), 1);  // a reopened box starts empty
  ::testing::internal::CaptureStderr();
  box.write(&box, "fresh\n", false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Marivelle output: fresh\n");
  EXPECT_EQ(read_line(box), "\n");
  EXPECT_EQ(box.at_end(&box), 0);
  // The buffer was created by the file's own functions, as data began as nullptr, and this test
  // releases it itself.
  textbuf_free(static_cast<TextBuffer*>(box.data));
}

class ConsoleFileTest : public testing::ScratchDirTest {};

TEST_F(ConsoleFileTest, PromptsReadsAndWritesTheStandardStreams) {
  write_file("typed", "yes\n");
  // Standard input now comes from a file with a single line, so the second read meets the end.
  ASSERT_NE(std::freopen("typed", "r", stdin), nullptr);
  PhysicalFileKind console = file_of(console_file_kind, "console", nullptr);
  ::testing::internal::CaptureStdout();
  Buffer line(textbuf_create(0));
  EXPECT_EQ(console.read_line(&console, line.get(), "> "), 1);
  EXPECT_EQ(console.read_line(&console, line.get(), nullptr), 0);  // the input has ended
  console.write(&console, "said", true);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "> said");
  // The failed second read left the earlier line in the buffer.
  EXPECT_STREQ(textbuf_data(line.get()), "yes \n");
  // The console never reports its end here, even though input has run out; only the result of
  // read_line shows it.
  EXPECT_EQ(console.at_end(&console), 0);
}

}  // namespace
}  // namespace korvan
