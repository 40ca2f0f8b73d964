// Compounds: the dictionary's split points, the searches by second and by first part, and the
// words that are never split.
#include "dict/word_callbacks.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::callback_log;
using testing::WordText;

class CompoundsTest : public testing::WordDictTest {};

// Where the root of `text` was split ("black|board") or "no".
std::string split_of(const char* text, int (*search)()) {
  WordText t(text);
  if (!t.ok()) return t.error();
  vars().compound_split = 0;
  SyncMark* start = vars().root_left;
  if (search() != 0) {
    return vars().compound_split == 0 ? "no" : "no, yet split";
  }
  std::string out;
  for (SyncMark* m = start; m != vars().root_right.get();) {
    TokenAt c = token_right(Stream::inp, m);
    out += format_record_field(Stream::inp, c.record(), 0);
    m = c.right();
  }
  return out + "|" + t.read(Stream::morph);
}

TEST_F(CompoundsTest, SplitCompoundTakesTheLongestKnownSecondPart) {
  struct Case {
    const char* text;
    const char* split;
  };
  const Case cases[] = {
      {"blackboard", "black|root root"},  // from the compounds dictionary
      {"ballroom", "ball|root root"},     // "room" ends compounds
      {"workbook", "work|root root"},
      {"bookroom", "book|root root"},
      {"abook", "no"},     // a first part needs three letters
      {"human", "no"},     // hu + man is kept
      {"german", "no"},    // ger + man is kept
      {"holland", "no"},   // hol + land is kept
      {"together", "no"},  // never split
      {"catdog", "no"},    // no known second part
  };
  for (const Case& c : cases) EXPECT_EQ(split_of(c.text, split_compound), c.split) << c.text;
}

TEST_F(CompoundsTest, ACapitalisedManWordIsNeverSplit) {
  testing::TesselText t("inp: @1 w(letcase=upper) a t c h m a n @2 | word: @1 1 @2");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().word_left = vars().root_left = t.mark(1);
  vars().word_right = vars().root_right = t.mark(2);
  EXPECT_EQ(split_compound(), 90);
}

TEST_F(CompoundsTest, SplitBySetsTakesTheLongestKnownFirstPart) {
  EXPECT_EQ(split_of("sunlight", split_compound_by_sets), "sun|root root");
  EXPECT_EQ(split_of("footwork", split_compound_by_sets), "foot|root root");
  EXPECT_EQ(split_of("sunrhythm", split_compound_by_sets), "sun|root root");  // y: no consonant
  EXPECT_EQ(split_of("sunsdwn", split_compound_by_sets), "no");  // only consonants after
  EXPECT_EQ(split_of("sunny", split_compound_by_sets), "no");
}

TEST_F(CompoundsTest, SplittingLooksTheSecondPartUpFirstAndKeepsTheFirstAsTheRoot) {
  WordText t("rainbow");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().root_count = 0;
  SyncMark* split = letters(t.word_left(0)).right("rain");
  EXPECT_EQ(split_into_roots(split), 0);
  EXPECT_EQ(callback_log(), (std::vector<std::string>{"root_lookup", "root_lookup", "es_stem"}));
  EXPECT_EQ(vars().root_right.get(), split);
  EXPECT_EQ(vars().compound_split, 1);
  EXPECT_EQ(vars().root_count, 2);
  EXPECT_EQ(t.read(Stream::morph, true), "@1 root . root @2");
}

// A root that already has its phones from a dictionary is split by neither search.
TEST_F(CompoundsTest, APronouncedRootIsNotSplit) {
  testing::TesselText t("inp: @1 b a l l r o o m @2 | word: @1 1 @2 | phone: @1 b c l r u m @2");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().word_left = vars().root_left = t.mark(1);
  vars().word_right = vars().root_right = t.mark(2);
  EXPECT_EQ(split_compound(), 90);
  EXPECT_EQ(split_compound_by_sets(), 90);
  EXPECT_EQ(vars().compound_split, 0);
  EXPECT_TRUE(callback_log().empty());
}

int known_root(PointerVar&, SyncMark*) {
  callback_log().push_back("root_lookup");
  return 0;
}

// A first part that a dictionary knows keeps its final s: its phones already cover it.
TEST_F(CompoundsTest, AKnownFirstPartLosesNoPluralS) {
  WordText t("williamstown");
  ASSERT_TRUE(t.ok()) << t.error();
  word_callbacks().root_lookup = known_root;
  SyncMark* split = letters(t.word_left(0)).right("williams");
  EXPECT_EQ(split_into_roots(split), 0);
  EXPECT_EQ(callback_log(), (std::vector<std::string>{"root_lookup", "root_lookup"}));
  EXPECT_EQ(vars().root_right.get(), split);
  EXPECT_EQ(vars().compound_split, 1);
}

}  // namespace
}  // namespace korvan
