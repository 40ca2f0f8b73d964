// The function-word list: membership, durations, and the word that is one only in lower case.
#include "dict/funct_words.h"

#include "procedure_fixture.h"
#include "support/tessel_text.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::InputText;
using testing::TesselText;

class FunctWordTest : public testing::ProcedureTest {};

TEST_F(FunctWordTest, MembershipLeavesTheDurationAloneAndDurationModeSetsIt) {
  InputText t("go to the end", "the");
  int ms = 7;
  EXPECT_EQ(lookup_funct_words(t.left(), t.right(), kMembershipOnly, ms), 0);
  EXPECT_EQ(ms, 7);
  EXPECT_EQ(lookup_funct_words(t.left(), t.right(), kWithDuration, ms), 0);
  EXPECT_GE(ms, 83);
  EXPECT_LE(ms, 551);
  InputText longer("nevertheless", 0, 12);
  int long_ms = 0;
  EXPECT_EQ(lookup_funct_words(longer.left(), longer.right(), kWithDuration, long_ms), 0);
  EXPECT_GT(long_ms, ms);
}

TEST_F(FunctWordTest, AContentWordIsNoneAndKeepsTheDuration) {
  for (const char* word : {"cat", "th", "thee", "The"}) {  // a capital as typed is another key
    InputText t(word, 0, std::string_view(word).size());
    int ms = 7;
    EXPECT_EQ(lookup_funct_words(t.left(), t.right(), kWithDuration, ms), 90) << word;
    EXPECT_EQ(ms, 7);
  }
}

TEST_F(FunctWordTest, MayIsAFunctionWordUnlessCapitalisedInsideAnUtterance) {
  // Capitals reach the lookup as lower-case letters marked upper.
  TesselText t("inp: @1 i n ' ' @2 m(letcase=upper) a y @3 ' ' @4 m a y @5");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().utterance_start = t.mark(1);
  int ms = 0;
  EXPECT_EQ(lookup_funct_words(t.mark(2), t.mark(3), kWithDuration, ms), 90);
  EXPECT_EQ(lookup_funct_words(t.mark(2), t.mark(3), kMembershipOnly, ms), 90);
  EXPECT_EQ(ms, 0);
  EXPECT_EQ(lookup_funct_words(t.mark(4), t.mark(5), kWithDuration, ms), 0);
  EXPECT_EQ(ms, 220);
  vars().utterance_start = t.mark(2);  // "May we go": the capital of the first word
  ms = 0;
  EXPECT_EQ(lookup_funct_words(t.mark(2), t.mark(3), kWithDuration, ms), 0);
  EXPECT_EQ(ms, 220);
}

}  // namespace
}  // namespace korvan
