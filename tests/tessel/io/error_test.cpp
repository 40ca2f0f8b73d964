/*
 * Follows error reports to their destinations: standard error before the logical files exist,
 * afterwards cmdout or, failing that, pgmout. The callback receives tag and message separately,
 * without the added full stop. The fixture resets the reporting state around each test, collects
 * callback calls in seen_ and can point a logical file at a text buffer.
 */
#include "tessel/io/error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io_fixture.h"

namespace korvan {
namespace {

// The callback is a plain function without a context argument, so it finds the current test's
// seen_ through this pointer.
std::vector<std::string>* callbacks = nullptr;

void record_callback(const char* tag, const char* message) {
  // A null tag given to report_error arrives here as an empty string; a null pointer could not be
  // turned into a std::string.
  callbacks->push_back(std::string(tag) + "|" + message);
}

void other_callback(const char* /*tag*/, const char* /*message*/) {}

struct BufferDeleter {
  void operator()(TextBuffer* buffer) const { textbuf_free(buffer); }
};

class ErrorTest : public testing::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    // The first callback registered stays, so without this reset the registration below could be
    // refused.
    reset_error_reporting();
    callbacks = &seen_;
    ASSERT_EQ(set_error_callback(record_callback), 1);
  }
  void TearDown() override {
    // The callback must be gone before its pointer is cleared and seen_ is destroyed.
    reset_error_reporting();
    callbacks = nullptr;
    ScratchDirTest::TearDown();
  }
  // Sends the named built-in lfile to a text buffer and opens it.
  TextBuffer* capture(const char* name) {
    // The fixture owns the buffer and the logical file gets a raw pointer. Members outlive
    // TearDown, so the buffer does too.
    buffers_.emplace_back(textbuf_create(0));
    int index = lfile_find(name);
    lfile_assign(index, name, textbuf_file_kind, buffers_.back().get(), FileMode::write);
    lfile_open(name, FileMode::write);
    return buffers_.back().get();
  }
  std::vector<std::string> seen_;
  std::vector<std::unique_ptr<TextBuffer, BufferDeleter>> buffers_;
};

TEST_F(ErrorTest, BeforeTheLogicalFilesReportsGoToStandardError) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(report_error("DICTINIT", "Can't open %s", "korvan16.lxd"), 0);
  report_error(nullptr, "no tag");
  print_error_stderr("", "%d left", 3);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "DICTINIT: Can't open korvan16.lxd.\nno tag.\n3 left.\n");
  // print_error_stderr bypasses the callback: three lines were printed, two recorded.
  EXPECT_EQ(seen_, (std::vector<std::string>{"DICTINIT|Can't open korvan16.lxd", "|no tag"}));
}

TEST_F(ErrorTest, ReportsGoToCmdoutElsePgmout) {
  ASSERT_EQ(lfile_init(12, report_error), 1);
  TextBuffer* pgmout = capture("pgmout");
  lfile_undefine(lfile_find("cmdout"));
  report_error("LOGIO", "No input file is open for logical file %s", "wordsin");
  ASSERT_EQ(lfile_define("cmdout"), lfile_builtin(BuiltinLfile::cmdout));
  TextBuffer* cmdout = capture("cmdout");
  report_error("", "empty tag");
  report_error(nullptr, "null tag");
  // The tag itself ends in ": ", hence the doubled colon in the expected text.
  report_internal_error(7);
  EXPECT_STREQ(textbuf_data(pgmout),
               "Error: LOGIO: No input file is open for logical file wordsin.\n");
  EXPECT_STREQ(textbuf_data(cmdout),
               "Error: empty tag.\nError: null tag.\nError: Internal Error: : 7.\n");
  EXPECT_EQ(seen_.size(), 4U);
  EXPECT_EQ(seen_.back(), "Internal Error: |7");
}

TEST_F(ErrorTest, LongMessagesAreCut) {
  ::testing::internal::CaptureStderr();
  report_error("T", "%s", std::string(300, 'x').c_str());
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(seen_.size(), 1U);
  // The limit of 255 characters applies to the message alone; the tag is not counted.
  EXPECT_EQ(seen_[0], "T|" + std::string(255, 'x'));
}

TEST_F(ErrorTest, TheFirstCallbackStays) {
  EXPECT_EQ(set_error_callback(other_callback), 0);
  ::testing::internal::CaptureStderr();
  report_error("TAG", "still recorded");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(seen_.size(), 1U);
}

// A report while cmdout is defined but closed reports that too, through cmdout itself; the
// second report must not start a third.
TEST_F(ErrorTest, AReportToAClosedCmdoutEnds) {
  // The logical files report their own failures through report_error too, which makes the
  // recursion possible.
  ASSERT_EQ(lfile_init(12, report_error), 1);
  // The inner LOGIO report is recorded first, so the callback runs after the attempt to write.
  EXPECT_EQ(report_error("VPROJECT", "lost"), 0);
  EXPECT_EQ(seen_, (std::vector<std::string>{"LOGIO|Logical file cmdout is not open for output",
                                             "VPROJECT|lost"}));
}

}  // namespace
}  // namespace korvan
