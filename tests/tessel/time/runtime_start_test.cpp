/*
 * Checks what start-up leaves behind: the program arguments, the engine's logical files in a fixed
 * order, and the error handling. Logical files and the abort flag are shared state, so each test
 * begins with the files reset and ends by clearing both.
 */
#include "tessel/time/runtime_start.h"

#include "tessel/io/logical_file.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/abort.h"
#include "tessel/time/glue.h"
#include "time_fixture.h"

namespace korvan::testing {
namespace {

class RuntimeStartTest : public TimeTest {
 protected:
  void SetUp() override {
    TimeTest::SetUp();
    lfile_reset();
  }
  void TearDown() override {
    lfile_reset();
    clear_abort();
    TimeTest::TearDown();
  }
};

TEST_F(RuntimeStartTest, DefinesTheEngineFilesAndSafeDefaults) {
  const char* argv[] = {"korvan", "first"};
  ASSERT_EQ(rule_program_start(2, argv), 1);
  // The program name is dropped, so argv[1] becomes the first argument.
  EXPECT_EQ(runtime_arguments().count, 1);
  EXPECT_STREQ(runtime_arguments().first, "first");
  const char* names[] = {"pgmin",   "pgmout",  "cmdin",  "cmdout", "prompt", "prmout",
                         "wordsin", "cmdfile", "sprout", "varin",  "varout", "execfile"};
  // The index must equal the position in this list.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(lfile_find(names[i]), i) << names[i];
  const int cmdin = lfile_builtin(BuiltinLfile::cmdin);
  // Until it is assigned, cmdin yields blank lines and does not reach its end, however often it is
  // read.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(lfile_read_line(cmdin, nullptr), 1);
    EXPECT_STREQ(textbuf_data(lfile_line(cmdin)), "\n");
    EXPECT_EQ(lfile_at_end(cmdin), 0);
  }
  EXPECT_EQ(lfile_write(lfile_builtin(BuiltinLfile::cmdout), "dropped", true), 1);
  EXPECT_TRUE(reports().empty());
}

int failing_loader() { return 0; }

TEST_F(RuntimeStartTest, AFailedStepIsReportedUnderInitialization) {
  EXPECT_EQ(rule_program_start(1, nullptr, failing_loader), 0);
  EXPECT_EQ(reports(), std::vector<std::string>{"Initialization: Can't initialize dictionaries"});
}

TEST_F(RuntimeStartTest, AReportAfterStartUpRaisesTheAbortFlag) {
  // The fixture's collector is removed before start-up. After that a single report is enough to
  // raise the flag.
  reset_error_reporting();
  ASSERT_EQ(init_runtime(0, nullptr, nullptr), 1);
  EXPECT_EQ(get_abort(), 0);
  report_error("TEST", "any failure");
  EXPECT_EQ(get_abort(), 1);
}

}  // namespace
}  // namespace korvan::testing
