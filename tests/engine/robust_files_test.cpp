// The engine's own sound files where they cannot be written: on a full disk (/dev/full stands in
// for it) and in a folder that takes no new file (/proc, for every user). The call fails with a
// rule error rather than report speech that no file holds, and ends; once the way is clear, a
// restarted engine writes its files again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "korvan16.h"
#include "robust_engine.h"

namespace korvan::robust {
namespace {

namespace fs = std::filesystem;

constexpr const char* kText = "One sentence. And a second one, to be written to another file.";

class SoundFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* name : {"tessel1.wav", "tessel2.wav"}) fs::remove(name);
  }

  // Without speak(), which would read the files back: /dev/full reads without an end.
  static void expect_refused(const std::string& where) {
    ASSERT_EQ(KORVANRESTART(), 0);
    int result = 0;
    within(120, where,
           [&] { result = KORVANPROCESSREMAINING((std::string("`ef1 ") + kText).c_str()); });
    EXPECT_EQ(result, 1) << where;
    EXPECT_EQ(KORVANGETLASTERROR(nullptr, nullptr), KORVAN_ERR_RULES) << where;
  }
  static void expect_written() {
    ASSERT_EQ(KORVANRESTART(), 0);
    const Speech s = speak(kText);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.sound.substr(0, 4), "RIFF");
  }
};

TEST_F(SoundFileTest, AFullDiskFailsTheCall) {
  for (const char* name : {"tessel1.wav", "tessel2.wav"}) fs::create_symlink("/dev/full", name);
  expect_refused("a full disk");
  TearDown();
  expect_written();
}

TEST_F(SoundFileTest, AFolderThatTakesNoFileFailsTheCall) {
  const fs::path scratch = fs::current_path();
  fs::current_path("/proc");
  expect_refused("an unwritable folder");
  fs::current_path(scratch);
  expect_written();
}

}  // namespace
}  // namespace korvan::robust
