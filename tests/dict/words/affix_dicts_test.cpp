// Suffixes, prefixes, categories and the -ess nouns.
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::callback_log;
using testing::WordText;

// Looks up parts of words and checks the result, the phones written, and the flags, callbacks and
// root mark left behind. Bars in a text become marks, so a test chooses by their placing which
// letters are the key and which are context. Suffix cases go through suffix_phones(), which gives
// the phones or "miss"; the other lookups are called directly and answer 0 or 90.
class AffixDictsTest : public testing::WordDictTest {};

// The phones the suffix after the last '|' gets in "stem|suffix", or "miss".
std::string suffix_phones(const char* text, int mode = kSuffixPhones) {
  WordText t(text);
  if (!t.ok()) return t.error();
  // The key lies between the first and second bar: in "happ|i|ly" it is i, and ly is context on
  // its right.
  if (lookup_suffixes(t.mark(2), t.mark(3), mode) != 0) return "miss";
  return t.read(Stream::phone);
}

TEST_F(AffixDictsTest, SuffixesChooseTheirPhonesByTheStemOrWhatFollows) {
  // After the t of want or the d of fad, ed gets "X d", after play only "d". The i is decided from
  // the right: X before ly, i before ness.
  struct Case {
    const char* text;
    const char* phones;
  };
  const Case cases[] = {
      {"want|ed|", "X d"},       {"fad|ed|", "X d"},      {"hat|ed|", "X d"},  {"play|ed|", "d"},
      {"agree|d|", "d"},         {"tr|d|", "X d"},        {"happ|i|ly", "X"},  {"happ|i|ness", "i"},
      {"read|able|", "x b x l"}, {"kind|ness|", "n x s"}, {"cat|zz|", "miss"},
  };
  for (const Case& c : cases) EXPECT_EQ(suffix_phones(c.text), c.phones) << c.text;
}

TEST_F(AffixDictsTest, SomeSuffixesAreMarkedAsFound) {
  vars().suffix_found = 0;
  EXPECT_EQ(suffix_phones("kind|ness|"), "n x s");
  // Being found is not enough to set the flag: ness gets its phones and leaves it 0, while ship
  // sets it.
  EXPECT_EQ(vars().suffix_found, 0);
  EXPECT_EQ(suffix_phones("friend|ship|"), "S I p");
  EXPECT_EQ(vars().suffix_found, 1);
}

TEST_F(AffixDictsTest, MembershipModeOnlyAnswers) {
  vars().suffix_found = 0;
  // An empty string is a success here: the suffix was found but no phones were written.
  EXPECT_EQ(suffix_phones("friend|ship|", kSuffixTest), "");
  EXPECT_EQ(suffix_phones("want|ed|", kSuffixTest), "");
  EXPECT_EQ(vars().suffix_found, 0);
  EXPECT_EQ(suffix_phones("cat|zz|", kSuffixTest), "miss");
}

TEST_F(AffixDictsTest, PrefixesAndCategories) {
  WordText t("|anti|freeze");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(lookup_prod_prefixes(t.mark(2), t.mark(3)), 0);
  EXPECT_EQ(t.read(Stream::phone), "A n t i");
  EXPECT_EQ(lookup_prod_prefixes(t.mark(3), t.mark(4)), 90);
  WordText word("table cat");
  EXPECT_EQ(lookup_gram_category(word.word_left(0), word.word_right(0)), 0);
  EXPECT_EQ(lookup_gram_category(word.word_left(1), word.word_right(1)), 90);
  EXPECT_EQ(word.read(Stream::phone), "");
}

TEST_F(AffixDictsTest, AnEssNounEndsItsRootAtTheStemEvenWhenTheSuffixIsRefused) {
  WordText t("actress");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(lookup_ess_suffix(t.word_left(0), t.word_right(0)), 0);
  EXPECT_EQ(callback_log(), (std::vector<std::string>{"restore_y_stem", "mark_suffix"}));
  // The root now ends after the four letters before ess.
  EXPECT_TRUE(letters(t.word_left(0)).right("actr") == vars().root_right.get());
  // The ending alone is not enough: mattress has it too and is refused.
  WordText other("mattress");
  EXPECT_EQ(lookup_ess_suffix(other.word_left(0), other.word_right(0)), 90);
}

}  // namespace
}  // namespace korvan
