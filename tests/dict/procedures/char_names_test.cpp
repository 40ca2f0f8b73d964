// Naming single characters: the plain names, the spelling alphabet, and the characters whose
// name depends on what stands around them.
#include "dict/char_names.h"

#include "procedure_fixture.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::InputText;

// Marks one character, calls lookup_char_name and compares the whole text, so the blanks that a
// name brings along are checked too. The modes are fields of the test object, which named() copies
// into the shared variables just before the lookup. A test therefore sets the field first and
// calls named() after; a mode written straight to vars() would be overwritten.
class CharNameTest : public testing::ProcedureTest {
 protected:
  // The text after naming the character at `at`, or "declined" when the lookup fails; a decline
  // must leave the text as it was.
  std::string named(std::string_view text, std::size_t at) {
    InputText t(text, at, 1);
    EXPECT_TRUE(t.ok());
    set_modes();
    if (lookup_char_name(t.left(), t.right()) == 0) return t.text();
    EXPECT_EQ(t.text(), text);
    return "declined";
  }
  // Only the position of c is used, not its length: one character is marked however long c is.
  std::string named(std::string_view text, std::string_view c) { return named(text, text.find(c)); }
  void set_modes() {
    vars().spell_mode = spell;
    vars().phonetic_alphabet_mode = phonetic;
    vars().letters_digits_mode = letters_digits;
    vars().math_mode = math;
  }
  // Each test runs on a new object, so a mode switched on in one test is off again in the next.
  int spell = 0, phonetic = 0, letters_digits = 0, math = 0;
};

// A name brings a blank on its left and usually none on its right, so "x7y" becomes "x seveny".
// The backslash differs and closes with a blank of its own.
TEST_F(CharNameTest, PlainNamesReplaceTheCharacter) {
  struct Case {
    const char* text;
    const char* c;
    const char* expected;
  } cases[] = {
      {"5%", "%", "5 percent"},
      {"x7y", "7", "x seveny"},
      {"0", "0", " zero"},
      {"b", "b", " bee"},
      {"W", "W", " double you"},
      {"q", "q", " cue"},
      {"a\\b", "\\", "a backslash b"},
      {"#", "#", " number"},
      {"!", "!", " exclamation `0 point"},
      {"`", "`", " back `0 quote"},
      {"\"", "\"", " quote"},
      {"i", "i", " eye"},
  };
  for (const Case& c : cases) EXPECT_EQ(named(c.text, c.c), c.expected) << c.text;
  EXPECT_EQ(vars().new_words, 1);
}

TEST_F(CharNameTest, WhatIsNoKeyIsDeclinedWithoutMarkingNewWords) {
  EXPECT_EQ(named("a b", 1), "declined");  // the blank
  EXPECT_EQ(vars().new_words, 0);
}

TEST_F(CharNameTest, TheSpellingAlphabetReplacesLetterNames) {
  phonetic = 1;
  EXPECT_EQ(named("d", "d"), " delta");
  EXPECT_EQ(named("Q", "Q"), " kaybeck");
  EXPECT_EQ(named("L", "L"), " leema");
  EXPECT_EQ(named("x", "x"), " xray");
  EXPECT_EQ(named("a", "a"), " alpha");
  // Only the middle letter is between the marks, so X and V stay as typed.
  EXPECT_EQ(named("XIV", 1), "X indiaV");
  EXPECT_EQ(named("7", "7"), " seven");  // digits keep their names
  EXPECT_EQ(named("%", "%"), " percent");
}

TEST_F(CharNameTest, AmpersandAndAsteriskReadTwoWays) {
  // Blanks on both sides give "and"; with a blank missing on either side, as in the next two
  // cases, it is "annd". The double blank is the typed one followed by the one the name brings.
  EXPECT_EQ(named("x & y", "&"), "x  and y");
  EXPECT_EQ(named("AT&T", "&"), "AT anndT");
  EXPECT_EQ(named("x &y", "&"), "x  anndy");
  EXPECT_EQ(named("2*3", "*"), "2 asterisk3");
  // For the asterisk the mode decides, not the neighbours: the same text gives "times" once math
  // is on.
  math = 1;
  EXPECT_EQ(named("2*3", "*"), "2 times3");
}

TEST_F(CharNameTest, LettersAndDigitsModeNamesOnlyLettersAndDigits) {
  letters_digits = 1;
  EXPECT_EQ(named("5%", "%"), "declined");
  // The mode refuses the percent sign without setting new_words, unlike an entry that is found and
  // then declines because of its context.
  EXPECT_EQ(vars().new_words, 0);
  EXPECT_EQ(named("7", "7"), " seven");
  EXPECT_EQ(named("'", "'"), " apostrophe");  // the apostrophe counts as a letter
  // This mode also overrides the article check: "see a cat" is declined at this position when the
  // mode is off.
  EXPECT_EQ(named("see a cat", "a"), "see  ay cat");
  EXPECT_EQ(named("so I said", "I"), "so  eye said");
}

TEST_F(CharNameTest, TheArticleAIsLeftToTheWordRules) {
  // The article is assumed after a blank, a quote or the start when a blank follows, and at the
  // end of the text behind another word. Punctuation on the right, as in "a, b", or a comma or
  // hyphen touching the left, as in "x,a b", makes it a letter to be named.
  struct Case {
    const char* text;
    std::size_t at;
    const char* expected;
  } cases[] = {
      {"a cat", 0, "declined"},
      {"see a cat", 4, "declined"},
      {"say \"a cat\"", 5, "declined"},
      {"and a", 4, "declined"},
      {"item a. then", 5, "item  ay. then"},
      {"a, b", 0, " ay, b"},
      {"a", 0, " ay"},  // nothing but non-letters on either side
      {"x,a b", 2, "x, ay b"},
      {"(a) b", 1, "( ay) b"},
      {"a's", 0, " ay's"},
      {"x-a b", 2, "x- ay b"},
      {"A is", 0, "declined"},
      {"plan A.", 5, "plan  ay."},
  };
  for (const Case& c : cases) EXPECT_EQ(named(c.text, c.at), c.expected) << c.text;
  EXPECT_EQ(vars().new_words, 1);  // the key was found even where the entry declined
  // Spelling outranks the context: "a cat" was declined above and is now named.
  spell = 1;
  EXPECT_EQ(named("a cat", 0), " ay cat");
}

// Punctuation does not turn the pronoun into a letter, as it does for the article: "so I, then"
// and "(I) x" are declined. The name comes when a letter or digit touches it, as in "XIV" or "I2".
TEST_F(CharNameTest, ThePronounIIsLeftToTheWordRules) {
  struct Case {
    const char* text;
    std::size_t at;
    const char* expected;
  } cases[] = {
      {"I said", 0, "declined"},
      {"so I said", 3, "declined"},
      {"so I, then", 3, "declined"},
      {"\"I\"", 1, "declined"},
      {"(I) x", 1, "declined"},
      {"so I", 3, "declined"},  // the last character read
      {"IKZ", 0, " eyeKZ"},
      {"XIV", 1, "X eyeV"},
      {"I2", 0, " eye2"},
  };
  for (const Case& c : cases) EXPECT_EQ(named(c.text, c.at), c.expected) << c.text;
  spell = 1;
  EXPECT_EQ(named("I said", 0), " eye said");
}

}  // namespace
}  // namespace korvan
