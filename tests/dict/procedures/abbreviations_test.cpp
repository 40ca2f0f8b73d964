// Expanding abbreviations, and the contexts that choose or rule out an expansion.
#include "dict/abbreviations.h"

#include "dict/dict_procedure.h"
#include "procedure_fixture.h"
#include "support/tessel_text.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::InputText;
using testing::TesselText;

// Expands one abbreviation in a short text and compares the whole text afterwards, so the
// surroundings are checked along with the replacement. expanded() builds the tessel, gives
// lookup_abbr the marks around the word and reads the characters back. Two tests write the tessel
// line by hand, one because it needs word tokens, the other because it needs two marks on the same
// place.
class AbbrTest : public testing::ProcedureTest {
 protected:
  // The text after expanding the first occurrence of word, or "declined" (text unchanged).
  std::string expanded(std::string_view text, std::string_view word) {
    // The first occurrence is marked, so word must occur in text; otherwise the left mark is not
    // written.
    InputText t(text, word);
    EXPECT_TRUE(t.ok());
    // Result 0 means replaced. Any other result must also leave the text as it was, so a lookup
    // that rewrites first and refuses afterwards fails the comparison below.
    if (lookup_abbr(t.left(), t.right()) == 0) return t.text();
    EXPECT_EQ(t.text(), text);
    return "declined";
  }
};

TEST_F(AbbrTest, PlainExpansionsKeepThePeriod) {
  EXPECT_EQ(expanded("Mr. Smith", "Mr"), "mister. Smith");
  EXPECT_EQ(expanded("the NYSE.", "NYSE"), "the new york stock exchange.");
  EXPECT_EQ(expanded("Bngl", "Bngl"), "Bangladesh");
  // Case picks the entry: Ms is a title and ms a unit, whose expansion is singular even after 5.
  EXPECT_EQ(expanded("Ms. Lee", "Ms"), "miz. Lee");
  EXPECT_EQ(expanded("5 ms", "ms"), "5 millisecond");
  EXPECT_EQ(expanded("go", "go"), "declined");
  EXPECT_EQ(expanded("mr", "mr"), "declined");  // case matters
}

// The singular needs the letters "one" and a single blank before the unit: two blanks give feet,
// and the digit in "1 kg" gives kilograms.
TEST_F(AbbrTest, AUnitIsSingularOnlyAfterALoneOne) {
  struct Case {
    const char* text;
    const char* word;
    const char* expected;
  } cases[] = {
      {"one ft. long", "ft", "one foot. long"},
      {"5 ft. long", "ft", "5 feet. long"},
      {"one  ft", "ft", "one  feet"},
      {"1 kg", "kg", "1 kilograms"},
      {"one yr", "yr", "one year"},
      {"one in. wide", "in", "one inch. wide"},
      {"2 in. wide", "in", "2 inches. wide"},
      {"come in", "in", "declined"},  // the word, without a period
      {"come in. The", "in", "declined"},
  };
  for (const Case& c : cases) EXPECT_EQ(expanded(c.text, c.word), c.expected) << c.text;
}

TEST_F(AbbrTest, ANumberWordBeforeOneKeepsTheUnitPlural) {
  // "twenty one ft": the words are made, the unit is being read.
  const char* line = "inp: @1 t w e n t y @2 ' ' @3 o n e @4 ' ' @5 f t @6 | word: @1 1 @2 @3 2 @4";
  // Here the word stream matters: word 1 covers twenty, word 2 covers one, and ft between marks 5
  // and 6 has no word token yet.
  TesselText t(line);
  ASSERT_TRUE(t.ok()) << t.error();
  ASSERT_EQ(lookup_abbr(t.mark(5), t.mark(6)), 0);
  EXPECT_EQ(testing::inp_text(), "twenty one feet");
  // The same layout with a first word that is no number. The unit turns singular, so it is the
  // number word that makes the plural, not the mere presence of a word before "one".
  TesselText other("inp: @1 t h e @2 ' ' @3 o n e @4 ' ' @5 f t @6 | word: @1 1 @2 @3 2 @4");
  ASSERT_EQ(lookup_abbr(other.mark(5), other.mark(6)), 0);
  EXPECT_EQ(testing::inp_text(), "the one foot");
}

// One key has two readings. A capital after the period and one blank picks the title; a lower-case
// word, a second blank or the end of the text gives the place word.
TEST_F(AbbrTest, TitlesBeforeANameAndPlaceWordsElsewhere) {
  EXPECT_EQ(expanded("Dr. Smith", "Dr"), "doctor. Smith");
  EXPECT_EQ(expanded("Elm Dr. is", "Dr"), "Elm drive. is");
  EXPECT_EQ(expanded("Elm Dr.  Then", "Dr"), "Elm drive.  Then");
  EXPECT_EQ(expanded("Mt. Everest", "Mt"), "mount. Everest");
  EXPECT_EQ(expanded("St. Paul", "St"), "saint. Paul");
  EXPECT_EQ(expanded("Main St", "St"), "Main street");
}

// One blank and a capital after the period rule the month out, and so do two blanks before a
// lower-case word. A digit lets it through, and so does more punctuation: "Jan.. The" expands in
// spite of the capital.
TEST_F(AbbrTest, AnAbbreviationThatIsAlsoAWordNeedsALowerCaseWordAfterIt) {
  EXPECT_EQ(expanded("Jan. The", "Jan"), "declined");
  EXPECT_EQ(expanded("Jan.  the", "Jan"), "declined");
  EXPECT_EQ(expanded("Jan", "Jan"), "declined");
  EXPECT_EQ(expanded("Jan. 5", "Jan"), "january. 5");
  EXPECT_EQ(expanded("Jan. the", "Jan"), "january. the");
  EXPECT_EQ(expanded("Jan., the", "Jan"), "january., the");
  EXPECT_EQ(expanded("Jan.,\" the", "Jan"), "january.,\" the");
  EXPECT_EQ(expanded("Jan.. The", "Jan"), "january.. The");
  // Names and words that are also abbreviations end a sentence as themselves.
  EXPECT_EQ(expanded("I met Pat. She", "Pat"), "declined");
  EXPECT_EQ(expanded("a Brit.", "Brit"), "declined");
  EXPECT_EQ(expanded("Bah. Go", "Bah"), "declined");
  EXPECT_EQ(expanded("U.S. Pat. 5", "Pat"), "U.S. patented. 5");
}

// Mass and Pa want a comma and a blank before them, so "Boston,Mass" is declined. No and apt look
// to the right for a digit, and the number of blanks before it does not matter.
TEST_F(AbbrTest, EntriesThatNeedTheirContext) {
  struct Case {
    const char* text;
    const char* word;
    const char* expected;
  } cases[] = {
      {"Boston, Mass.", "Mass", "Boston, massachusetts."},
      {"Mass. was", "Mass", "declined"},
      {"Boston,Mass", "Mass", "declined"},
      {"Erie, Pa.", "Pa", "Erie, pennsylvania."},
      {"No. 5", "No", "number. 5"},
      {"No.   5", "No", "number.   5"},
      {"No. way", "No", "declined"},
      {"No.5", "No", "number.5"},
      {"apt. 4", "apt", "apartment. 4"},
      {"an apt name", "apt", "declined"},
  };
  for (const Case& c : cases) EXPECT_EQ(expanded(c.text, c.word), c.expected) << c.text;
}

TEST_F(AbbrTest, TheExpansionStartsBehindTheSentenceStart) {
  // The sentence starts on the same place as the abbreviation: the mark stays left of the
  // expansion, at the start of the text.
  TesselText t("inp: @1 @2 M r @3 . ' ' S @4");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().text_scan_mark = t.mark(1);
  ASSERT_EQ(lookup_abbr(t.mark(1), t.mark(3)), 0);
  EXPECT_EQ(testing::inp_text(), "mister. S");
  // Mark 1 must still come before mark 2, and the equal pointers show that no character got
  // between them: both see the m of mister.
  EXPECT_TRUE(reaches_rightwards(t.mark(1), t.mark(2)));
  EXPECT_EQ(char_right_of(t.mark(1)), char_right_of(t.mark(2)));
}

}  // namespace
}  // namespace korvan
