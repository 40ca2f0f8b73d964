// Bracketed phonetic input: the phones a transcription makes, and the texts that are spelled.
#include "rules/text/bracketed.h"
#include "normaliser_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

using BracketedTest = NormaliserTest;

TEST_F(BracketedTest, TranscriptionBecomesOneWordWithItsPhones) {
  lay("[1hEl2o]");
  ASSERT_TRUE(normalise());
  EXPECT_EQ(read(Stream::phone), "h E l o") << "the stress digits make no phone";
  EXPECT_EQ(read(Stream::morph), "root");
  EXPECT_EQ(words(), "hEl2o") << "the word starts at its first phone";
  EXPECT_EQ(text().find(']'), std::string::npos) << "the bracket goes";
  // The phones lie edge to edge: no empty step is left where the digit stood.
  EXPECT_EQ(read_with_marks(Stream::phone).find(". ."), std::string::npos)
      << read_with_marks(Stream::phone);
}

// What the conversion makes of the text between the marks, as a user dictionary entry uses it.
class PhoneConversionTest : public NormaliserTest {
 protected:
  int convert(std::string_view transcription) {
    lay(transcription);
    Mark b;
    b = vars().input_start.get();
    return run_rule(spr_to_phones, start(), b);
  }
};

TEST_F(PhoneConversionTest, SpecialCharactersBracesAndBlanks) {
  struct Case {
    const char* text;
    const char* phones;
  } cases[] = {
      {"?aF]", "? a F"},          // the glottal stop and the flap
      {"kIt{cat}s]", "k I t s"},  // a part in braces makes none
      {"hE lo]", "h E l o"},      // nor does a blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert(c.text), kDone) << c.text;
    EXPECT_EQ(read(Stream::phone), c.phones) << c.text;
    EXPECT_EQ(read_with_marks(Stream::phone).find(". ."), std::string::npos)
        << c.text << ": " << read_with_marks(Stream::phone);
  }
}

TEST_F(PhoneConversionTest, InvalidTextLeavesNoPhone) {
  EXPECT_EQ(convert("ktk]"), kFailed) << "no vowel phone";
  EXPECT_EQ(read(Stream::phone), "");
  EXPECT_EQ(convert("hjo]"), kFailed) << "j names no phone";
  EXPECT_EQ(read(Stream::phone), "");
}

TEST_F(BracketedTest, TextThatIsNoTranscriptionIsSpelled) {
  EXPECT_EQ(words_of("[hjo] now."), "left bracket aitch jay owe right bracket now");
  EXPECT_EQ(read(Stream::phone), "#") << "only the pause of the sentence end";
  // The apostrophe counts among the letters of a transcription, and names no phone.
  EXPECT_EQ(words_of("[hE'lo] now."), "left bracket aitch ee apostrophe ell owe right bracket now");
  EXPECT_EQ(read(Stream::phone), "#");
}

}  // namespace
}  // namespace korvan::testing
