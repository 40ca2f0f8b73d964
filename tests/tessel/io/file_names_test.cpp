/*
 * Checks the name helpers on literal strings and the file helpers on real files. The string tests
 * write into a small local buffer and never touch the disk. The file system tests run in the
 * fixture's scratch current directory, so bare names such as debug start out absent.
 */
#include "tessel/io/file_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "io_fixture.h"

namespace korvan {
namespace {

TEST(FileNamesTest, ExtensionsFollowTheFirstDot) {
  EXPECT_EQ(has_extension("tessel1.WAV", "wav"), 1);
  EXPECT_EQ(has_extension("a.tar.gz", "gz"), 0);
  EXPECT_EQ(has_extension("a.tar.gz", "tar.gz"), 1);
  EXPECT_EQ(has_extension("debug", ""), 1);
  EXPECT_EQ(has_extension("debug", "txt"), 0);
  EXPECT_EQ(has_extension("debug.", ""), 1);

  char out[32];
  set_extension("tessel3.wav", out, 31, "par");
  EXPECT_STREQ(out, "tessel3.par");
  // The limit counts characters without the closing NUL. With 9, "tessel3." takes 8 and leaves
  // room for one letter of the extension; with 7 even the dot is dropped.
  set_extension("tessel3.wav", out, 9, "par");
  EXPECT_STREQ(out, "tessel3.p");
  set_extension("tessel3.wav", out, 7, "par");
  EXPECT_STREQ(out, "tessel3");
  set_extension("name", out, 31, "");
  EXPECT_STREQ(out, "name");

  // The result is 0 when the old extension matched, ignoring case, and was replaced. It is 1 when
  // it did not match and the new one was appended instead.
  EXPECT_EQ(change_extension("voice.txt", "TXT", out, 31, "dat"), 0);
  EXPECT_STREQ(out, "voice.dat");
  EXPECT_EQ(change_extension("voice.txt", "wav", out, 31, "dat"), 1);
  EXPECT_STREQ(out, "voice.txt.dat");
  EXPECT_EQ(change_extension("voice.txt", "wav", out, 10, "dat"), 1);
  EXPECT_STREQ(out, "voice.txt.");
}

TEST(FileNamesTest, SplitsPaths) {
  EXPECT_STREQ(base_name("lexicon/words/main.txt"), "main.txt");
  EXPECT_STREQ(base_name("main.txt"), "main.txt");
  char out[64];
  directory_part("lexicon/words/main.txt", out);
  EXPECT_STREQ(out, "lexicon/words");
  directory_part("main.txt", out);
  EXPECT_STREQ(out, "");
  file_stem("lexicon/main.dict.txt", out, 63);
  EXPECT_STREQ(out, "main");
}

class FileSystemTest : public testing::ScratchDirTest {};

TEST_F(FileSystemTest, ExaminesFiles) {
  EXPECT_EQ(file_exists("debug"), 0);
  EXPECT_EQ(file_exists(""), 0);
  EXPECT_EQ(file_modification_time("debug"), 0);
  write_file("debug", "");
  EXPECT_EQ(file_exists("debug"), 1);
  EXPECT_GT(file_modification_time("debug"), 0);
  std::FILE* file = std::fopen("debug", "r");
  EXPECT_EQ(open_file_modification_time(file), file_modification_time("debug"));
  std::fclose(file);
  EXPECT_EQ(open_file_modification_time(nullptr), 0);
}

TEST_F(FileSystemTest, FindsAProgramAlongThePath) {
  std::filesystem::create_directories("bin");
  write_file("bin/korvan-say", "");
  std::string here = std::filesystem::current_path().string();
  const char* old_path = std::getenv("PATH");
  // Copied before setenv runs, because that call may invalidate the pointer from getenv.
  std::string saved = old_path != nullptr ? old_path : "";
  // The search has to get past a missing directory and a 300-character entry before it reaches
  // bin.
  std::string path = "/nonexistent:" + std::string(300, 'x') + ":" + here + "/bin";
  setenv("PATH", path.c_str(), 1);
  char out[kPathChars];
  EXPECT_EQ(find_in_path("korvan-say", out), 1);
  EXPECT_EQ(out, here + "/bin");
  EXPECT_EQ(find_in_path("no-such-program", out), 0);
  EXPECT_EQ(find_in_path("", out), 0);
  EXPECT_EQ(find_in_path("tools/korvan-say", out), 1);
  EXPECT_STREQ(out, "tools");
  std::string deep = std::string(kPathChars, 'd') + "/korvan-say";
  EXPECT_EQ(find_in_path(deep.c_str(), out), 0);  // would not fit out
  // One character less makes the directory kPathChars - 1 long, which fills out exactly with its
  // NUL.
  deep.erase(0, 1);
  EXPECT_EQ(find_in_path(deep.c_str(), out), 1);
  EXPECT_EQ(std::strlen(out), static_cast<std::size_t>(kPathChars - 1));
  setenv("PATH", saved.c_str(), 1);
}

}  // namespace
}  // namespace korvan
