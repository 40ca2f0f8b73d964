// Every few hundredth word of the system's word list goes through the letter rules without a
// run-time error; the test is skipped where the list is not installed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "letters_fixture.h"

namespace korvan::testing {
namespace {

constexpr const char* kWordList = "/usr/share/dict/american-english";
constexpr int kEvery = 25;

bool plain_letters(const std::string& word) {
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || c == '\'')) return false;
  }
  return !word.empty();
}

std::string lower(std::string word) {
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

TEST_F(LettersTest, WordListMeetsNoRunTimeError) {
  std::ifstream list(kWordList);
  if (!list) GTEST_SKIP() << kWordList << " is not installed";
  int n = 0;
  int read = 0;
  for (std::string word; std::getline(list, word);) {
    word = lower(word);
    if (!plain_letters(word) || n++ % kEvery != 0) continue;
    LetterWord w(root_line(word));
    ASSERT_TRUE(w.ok()) << word;
    ASSERT_EQ(w.run(), kDone) << word;
    ASSERT_TRUE(procedure_reports().empty()) << word << ": " << procedure_reports().front();
    ++read;
  }
  EXPECT_GT(read, 1000);
}

}  // namespace
}  // namespace korvan::testing
