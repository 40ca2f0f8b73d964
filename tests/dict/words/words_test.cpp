// Whole words and proper names: plain entries, the entries that read the next word, and a miss.
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::WordText;

// Covers the lookups whose entries give phones for a complete word or name, including those that
// look past the word's right mark. Such an entry can change its last sounds, move the shared right
// mark over the next word, or lay its phones over more than the root it was given. The tests
// therefore compare marks as well as phones.
class WordsTest : public testing::WordDictTest {};

// Looks up word i by its own marks. The shared word variables stay on the text's current word,
// which is word 0 in these tests.
int lookup_word(int i, const WordText& t) {
  Mark l = t.word_left(i);
  return lookup_words(l, t.word_right(i));
}

TEST_F(WordsTest, APlainEntryGivesItsPhonesAndAMissChangesNothing) {
  WordText t("notwithstanding cat");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(lookup_word(0, t), 0);
  EXPECT_EQ(t.read(Stream::phone), "n a t w I T s t A n d I G");
  EXPECT_EQ(lookup_word(1, t), 90);
  // The phones of the first word are still the whole stream, so the miss on "cat" neither added
  // nor removed any.
  EXPECT_EQ(t.read(Stream::phone), "n a t w I T s t A n d I G");
}

TEST_F(WordsTest, HaveAndUsedAreVoicelessOnlyBeforeABlankAndTo) {
  struct Case {
    const char* text;
    const char* phones;
  };
  const Case cases[] = {
      {"have to go", "h A f"}, {"have tomatoes", "h A f"},  // only " to" is tested
      {"have, to", "h A v"},   {"have", "h A v"},
      {"used to", "y u s t"},  {"used it", "y u z d"},
  };
  // Each row gets a text of its own, because phones from the row before would otherwise be read
  // back too.
  for (const Case& c : cases) {
    WordText t(c.text);
    ASSERT_TRUE(t.ok()) << t.error();
    EXPECT_EQ(lookup_word(0, t), 0) << c.text;
    EXPECT_EQ(t.read(Stream::phone), c.phones) << c.text;
  }
}

TEST_F(WordsTest, YouTakesAFollowingVeIntoTheWord) {
  WordText t("you 've won");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(lookup_word(0, t), 0);
  EXPECT_EQ(t.read(Stream::phone), "y u v");
  // The entry moves the shared right mark from the end of "you" to the end of "'ve", mark 4, so
  // what runs next goes on after both words. Without "'ve" it stays at mark 2, the end of "you".
  EXPECT_EQ(vars().word_right.get(), t.word_right(1));
  WordText alone("you won");
  EXPECT_EQ(lookup_word(0, alone), 0);
  EXPECT_EQ(alone.read(Stream::phone), "y u");
  EXPECT_EQ(vars().word_right.get(), alone.word_right(0));
}

TEST_F(WordsTest, SupposedGivesThePhonesOfTheWholeWord) {
  WordText to("supposed to");
  ASSERT_TRUE(to.ok()) << to.error();
  EXPECT_EQ(lookup_word(0, to), 0);
  EXPECT_EQ(to.read(Stream::phone), "s x p o s t");
  WordText t("supposed|ly");
  Mark l = t.word_left(0);
  EXPECT_EQ(lookup_words(l, t.mark(2)), 0);
  // The lookup was given marks 1 to 2, but the phones reach mark 3, the end of the word, and so
  // lie over "ly" as well. Each "." is a mark without a number between two phones.
  EXPECT_EQ(t.read(Stream::phone, true), "@1 s . x . p . o . z . X . d @3");
}

TEST_F(WordsTest, LouisEndsInIBeforeVille) {
  WordText town("louis|ville");
  ASSERT_TRUE(town.ok()) << town.error();
  // The root ends at mark 2, before "ville", which is what the entry reads to drop the final s.
  Mark l = town.word_left(0);
  EXPECT_EQ(lookup_pnames(l, town.mark(2)), 0);
  EXPECT_EQ(town.read(Stream::phone), "l u i");
  WordText name("louis");
  Mark n = name.word_left(0);
  EXPECT_EQ(lookup_pnames(n, name.word_right(0)), 0);
  EXPECT_EQ(name.read(Stream::phone), "l u I s");
}

TEST_F(WordsTest, ANameInsideAWordGetsPhonesOverItsRootOnly) {
  WordText t("|tuesday|s");
  ASSERT_TRUE(t.ok()) << t.error();
  // The leading bar gives the word a second mark before its t. The root is marks 2 to 3, and mark
  // 4 lies after the final s.
  Mark l = t.mark(2);
  EXPECT_EQ(lookup_pnames(l, t.mark(3)), 0);
  EXPECT_EQ(t.read(Stream::phone, true), "@2 t . u . z . d . e @3");
  Mark miss = t.mark(2);
  EXPECT_EQ(lookup_pnames(miss, t.mark(4)), 90);  // "tuesdays" is no key
}

}  // namespace
}  // namespace korvan
