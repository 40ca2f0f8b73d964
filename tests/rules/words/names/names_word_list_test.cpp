// Every plain word of the system's word list goes through each name rule set without a
// run-time error; the test is skipped where the list is not installed.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "names_fixture.h"
#include "rules/words/word_rules.h"

namespace korvan::testing {
namespace {

constexpr const char* kWordList = "/usr/share/dict/american-english";

bool plain_letters(const std::string& word) {
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'')) return false;
  }
  return !word.empty();
}

std::vector<std::string> word_list() {
  std::vector<std::string> words;
  std::ifstream list(kWordList);
  for (std::string word; std::getline(list, word);) {
    if (!plain_letters(word)) continue;
    // The text stage hands the word rules lower-case letters.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    words.push_back(word);
  }
  return words;
}

struct RuleSet {
  const char* name;
  int (*rules)();
};

std::string set_name(const ::testing::TestParamInfo<RuleSet>& info) { return info.param.name; }

// One set per test, so that the four can run side by side.
class WordList : public NamesTest, public ::testing::WithParamInterface<RuleSet> {};

TEST_P(WordList, MeetsNoRunTimeError) {
  const std::vector<std::string> words = word_list();
  if (words.empty()) GTEST_SKIP() << kWordList << " is not installed";
  for (const std::string& word : words) {
    NameWord w(word);
    ASSERT_TRUE(w.ok()) << word << ": " << w.tessel().error();
    w.run(GetParam().rules);
    ASSERT_TRUE(procedure_reports().empty()) << word << ": " << procedure_reports().front();
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, WordList,
                         ::testing::Values(RuleSet{"romanized", romanized_name_rules},
                                           RuleSet{"simple", simple_letter_rules},
                                           RuleSet{"slavic", slavic_name_rules},
                                           RuleSet{"spanish", spanish_name_rules}),
                         set_name);

}  // namespace
}  // namespace korvan::testing
