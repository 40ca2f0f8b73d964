// Numbers, years, times, fractions and money, normalised in running text: the words each text
// becomes.
#include "normaliser_fixture.h"

namespace korvan::testing {
namespace {

using NumbersTest = NormaliserTest;

struct Case {
  const char* text;
  const char* words;
};

constexpr Case kNumberCases[] = {
    // Digits, teens, decades; the digits a word stands over are silent.
    {"I saw 3 cats.", "i saw three cats"},
    {"I saw 20 cats.", "i saw twenty cats"},
    {"I saw 23 cats.", "i saw twenty three cats"},
    {"Call 007 now.", "call zero zero seven now"},
    // Ordinals and plurals join the word before them.
    {"The 11th and 21st men.", "the eleventh and twenty first men"},
    {"In the 80s and 80's now.", "in the eighties and eighties now"},
    {"The 40th time.", "the fortieth time"},
    {"The 100th time.", "the one hundredth time"},
    {"Many 100s of them.", "many hundreds of them"},
    {"Many 1000s of them.", "many thousands of them"},
    {"Many 1,000s of them.", "many one thousands of them"},
    {"The 5,000th time.", "the five thousandth time"},
    {"The 1,000,000th time.", "the one millionth time"},
    // Hundreds to billions, separators or none.
    {"We had 105 and 110 of them.", "we had one hundred five and one hundred ten of them"},
    {"We had 5,042 of them.", "we had five thousand forty two of them"},
    {"We had 5,000 of them.", "we had five thousand of them"},
    {"We had 1,234 of them.", "we had one thousand two hundred thirty four of them"},
    {"We had 2,000,005 of them.", "we had two million five of them"},
    {"We had 1000000000 of them.", "we had one billion of them"},
    {"We had 123456789012 of them.",
     "we had one hundred twenty three billion four hundred fifty six million seven hundred "
     "eighty nine thousand twelve of them"},
    // A number closed by a comma stops before it; a comma at the end of the input is punctuation.
    {"Take 12, 13 and 14.", "take twelve thirteen and fourteen"},
    {"We had 12345,", "we had twelve thousand three hundred forty five"},
    // Decimals and fractions.
    {"Pi is 3.14 now.", "pi is three point one four now"},
    {"Add 3/4 of it.", "add three slash four of it"},
    // Times: a first minute digit 0 is read as "o"; fifteen to nineteen end in an e.
    {"Meet at 12:30 today.", "meet at twelve thirty today"},
    {"Meet at 9:05 today.", "meet at nine o five today"},
    {"Meet at 10:00 today.", "meet at ten today"},
    {"Meet at 3:15 today.", "meet at three fifteene today"},
    {"Meet at 3:13 today.", "meet at three thirteen today"},
    // Years; one with 00 in its middle is a plain number.
    {"In 1984 we met.", "in nineteen eighty four we met"},
    {"In 1905 we met.", "in nineteen o five we met"},
    {"In 1900 we met.", "in nineteen hundred we met"},
    {"In 2005 we met.", "in two thousand five we met"},
    {"In the 1980s we met.", "in the nineteen eighties we met"},
    {"In `:ny 1999 we met.", "in one thousand nine hundred ninety nine we met"},
    // Money.
    {"It costs $1 today.", "it costs one dollar today"},
    {"It costs $5.25 today.", "it costs five dollars and twenty five cents today"},
    {"It costs $5.05 today.", "it costs five dollars and five cents today"},
    {"It costs $1.01 today.", "it costs one dollar and one cent today"},
    {"It costs $5.00 today.", "it costs five dollars today"},
    {"It costs $.01 today.", "it costs one cent today"},
    {"It costs $.50 today.", "it costs fifty cents today"},
    {"It costs $2 million today.", "it costs two million dollars today"},
    {"It costs $1.25 billion today.", "it costs one point two five billion dollars today"},
    {"It costs $1.2345 today.", "it costs one point two three four five dollars today"},
    {"It costs $1.234 today.", "it costs one point two three four dollars today"},
    {"It costs $2.5 million today.", "it costs two point five million dollars today"},
    {"It costs $2.5 today.", "it costs two point five dollars today"},
    {"It costs $1,500 today.", "it costs one thousand five hundred dollars today"},
    {"It costs $5, or so.", "it costs five dollars or so"},
    {"It costs $1,500, or so.", "it costs one thousand five hundred dollars or so"},
    {"It costs $1984 today.", "it costs one thousand nine hundred eighty four dollars today"},
    {"It costs $0.50 today.", "it costs zero dollars and fifty cents today"},
    {"It costs $ a lot.", "it costs dollar a lot"},
};

TEST_F(NumbersTest, TextsBecomeNumberWords) {
  for (const Case& c : kNumberCases) EXPECT_EQ(words_of(c.text), c.words) << c.text;
}

// What cannot be read as a number is spelled, character by character.
TEST_F(NumbersTest, UnreadableNumbersAreSpelled) {
  const std::string digits = words_of("Dial 1234567890123 now.");
  EXPECT_EQ(digits, "dial one two three four five six seven eight nine zero one two three now");
  const std::string commas = words_of("Read 1,23 now.");
  EXPECT_EQ(commas.substr(0, 9), "read one ") << commas;
  EXPECT_EQ(commas.substr(commas.size() - 14), " two three now") << commas;
}

// Every printable character next to digits, a dollar sign, a time or a decimal: the normaliser
// gets through each text.
TEST_F(NumbersTest, NoNumberTextStopsTheNormaliser) {
  for (char c = ' '; c <= '~'; ++c) {
    const std::string x(1, c);
    for (const std::string& text : {"1" + x, "1" + x + "2", "$" + x, "$1" + x + "50", "1," + x,
                                    "12:3" + x, "1.2" + x, x + "1", "1984" + x, "$.0" + x}) {
      lay(text);
      EXPECT_TRUE(normalise()) << "\"" << text << "\" stuck at \"" << this->text() << "\"";
      reports.clear();
    }
  }
  // Once stuck: a decimal, a fraction or a time whose last digit took an ordinal suffix.
  for (const char* text : {"1.5th", "3.25th now", "3/4th now", "3:05th now", "12:15th now"}) {
    lay(text);
    EXPECT_TRUE(normalise()) << text;
  }
}

}  // namespace
}  // namespace korvan::testing
