/*
 * Checks how characters, words, numbers and tokens are read from a logical file, and how fields
 * and messages are turned into text. A reading test calls input() first, which fills a buffer and
 * opens "testin" on it; the test then calls a read function and looks at its result, at the
 * tessel, or at what out() and echo() collected. The last three tests only format or classify text
 * and need no input. The return codes differ: read_word gives the character that ended the word
 * and 0 when there is none to give, while read_number, read_token_value and read_tokens give 0 for
 * success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/typed_input.h"
#include "tessel/machine/typed_value.h"

namespace korvan::testing {
namespace {

// Reads come from a text buffer behind the logical file "testin"; reports of bad words go to
// pgmout, which writes into another text buffer.
class TypedInputTest : public MachineTest {
 protected:
  // The order matters: the logical file table is initialised before "testin" is defined in it, and
  // pgmout has its buffer assigned before it is opened.
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_EQ(lfile_init(12, report_error), 1);
    in_ = lfile_define("testin");
    out_text_ = textbuf_create(0);
    lfile_assign(lfile_builtin(BuiltinLfile::pgmout), "out", textbuf_file_kind, out_text_,
                 FileMode::write);
    ASSERT_EQ(lfile_open("pgmout", FileMode::write), 1);
  }
  // The logical files are reset before the buffers are freed, so none of them still refers to a
  // freed buffer. In tests that never call input(), in_text_ and echo_text_ are still null here.
  void TearDown() override {
    lfile_reset();
    textbuf_free(in_text_);
    textbuf_free(out_text_);
    textbuf_free(echo_text_);
    MachineTest::TearDown();
  }
  // name "cmdwin" makes the input interactive; its re-prompts go to echo().
  void input(const char* text, const char* name = "in") {
    // Call this once per test: TearDown frees just the buffers these pointers hold last.
    in_text_ = textbuf_create(0);
    textbuf_put_string(in_text_, text, false);
    lfile_assign(in_, name, textbuf_file_kind, in_text_, FileMode::read);
    echo_text_ = textbuf_create(0);
    // "testin" gets a second assignment for the write direction, so one logical file reads from
    // in_text_ and writes to echo_text_.
    lfile_assign(in_, "echo", textbuf_file_kind, echo_text_, FileMode::write);
    ASSERT_EQ(lfile_open("testin", FileMode::read), 1);
  }
  // Collects words until read_word returns 0. A line end that comes with an empty word is stored
  // as a backslash and an n, so "12  34\n" gives "12", "34" and then that marker.
  std::vector<std::string> words(Stream s) {
    std::vector<std::string> all;
    Word w;
    for (int end = read_word(s, in_, w); end != 0; end = read_word(s, in_, w)) {
      all.push_back(end == '\n' && w.length == 0 ? "\\n" : std::string(w.text));
    }
    return all;
  }
  std::string out() const { return textbuf_data(out_text_); }
  std::string echo() const { return textbuf_data(echo_text_); }

  int in_ = 0;
  TextBuffer* in_text_ = nullptr;
  TextBuffer* out_text_ = nullptr;
  TextBuffer* echo_text_ = nullptr;
};

// Only the first four entries are compared; what follows the "c" is left open.
TEST_F(TypedInputTest, SingleCharacterStreamsGiveEveryCharacterSpacesIncluded) {
  input("ab c\n");
  const std::vector<std::string> got = words(Stream::inp);
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 4),
            (std::vector<std::string>{"a", "b", " ", "c"}));
}

TEST_F(TypedInputTest, SpacesSeparateWordsOfOtherStreams) {
  input("  12  34\n");
  EXPECT_EQ(words(Stream::word), (std::vector<std::string>{"12", "34", "\\n"}));
}

// The hexadecimal 41 and the octal 101 are both 65, the letter A. An escaped letter without a
// special meaning, here q, stands for itself, and the quotes keep the blank inside the word.
TEST_F(TypedInputTest, QuotesAndEscapes) {
  input("'a b' \\x41 \\101 \\q\n");
  EXPECT_EQ(words(Stream::word), (std::vector<std::string>{"a b", "A", "A", "q", "\\n"}));
}

TEST_F(TypedInputTest, LoneBarBeforeTheLineEndIsTheBarOfInp) {
  input("|\n");
  Word w;
  EXPECT_EQ(read_word(Stream::inp, in_, w), '|');
  EXPECT_STREQ(w.text, "|");
}

TEST_F(TypedInputTest, UnclosedQuoteIsReported) {
  input("'ab\n");
  Word w;
  // This is the same 0 that ends the loop in words(), so only the report tells an open quote from
  // the end of input.
  EXPECT_EQ(read_word(Stream::word, in_, w), 0);
  EXPECT_TRUE(reported("TESLIO: Open quote without a matching close quote"));
}

TEST_F(TypedInputTest, NumbersGapAndBadWords) {
  input("GAP 12abc\n");
  std::int16_t n = 0;
  EXPECT_EQ(read_number(in_, TypedRef{&n, type_code(ValueType::integer), 1}), 0);
  EXPECT_EQ(n, kGapInt);
  // A bad word makes the read return 1, with the message on pgmout rather than among the reports
  // that reported() searches.
  EXPECT_EQ(read_number(in_, TypedRef{&n, type_code(ValueType::integer), 1}), 1);
  EXPECT_NE(out().find("Error: TESLIO: \"12abc\" is not an integer"), std::string::npos);
  EXPECT_EQ(get_abort(), 0);  // typed input reports do not abort
}

TEST_F(TypedInputTest, OverlongWordIsReportedAsTheBadWordAndOverrunsNothing) {
  const std::string digits(60, '7');
  input((digits + " 5\n").c_str());
  // The array lies behind the number, so a write that ran past n would change "guard".
  struct {
    std::int16_t n = 0;
    char after[8] = "guard";
  } cell;
  EXPECT_EQ(read_number(in_, TypedRef{&cell.n, type_code(ValueType::integer), 0}), 1);
  EXPECT_NE(out().find("\"" + digits.substr(0, kWordBufferSize - 1) + "\" is not an integer"),
            std::string::npos);
  EXPECT_STREQ(cell.after, "guard");
  // Reading 5 here shows that the whole run of sevens was consumed, including the part that did
  // not fit the word buffer.
  EXPECT_EQ(read_number(in_, TypedRef{&cell.n, type_code(ValueType::integer), 0}), 0);
  EXPECT_EQ(cell.n, 5);
}

// The bad word "zz" makes the read show the rest of its line and ask again. The 9 on that line is
// dropped, so the value comes from the next line, and the call still succeeds.
TEST_F(TypedInputTest, InteractiveWindowAsksAgainWithTheRestOfTheLine) {
  input("zz 9\n5\n", "cmdwin");
  TokenVar word(Stream::word);
  EXPECT_EQ(read_token_value(in_, &word), 0);
  std::int16_t value = 0;
  std::memcpy(&value, word.data, 2);
  EXPECT_EQ(value, 5);
  EXPECT_NE(out().find("\"zz\" is not a token name in stream \"word\""), std::string::npos);
  EXPECT_NE(echo().find("Error in <zz 9"), std::string::npos) << echo() << "|" << out();
  EXPECT_NE(echo().find(">, re-enter:\n"), std::string::npos);
}

TEST_F(TypedInputTest, ReadTokensInsertsALineInReadingOrder) {
  input("12 34 56\n");
  MachineState& m = machine_state();
  m.left = Timepoint{.mark = left()};
  m.right = Timepoint{.mark = right()};
  StackEntry* top = stack_top();
  EXPECT_EQ(read_tokens(in_, Stream::word, RangeMode::two_point), 0);
  EXPECT_EQ(values(Stream::word), (std::vector<int>{12, 34, 56}));
  // The read has to leave the stack as it found it, with the cut barrier back at the bottom entry.
  EXPECT_EQ(stack_top(), top);
  EXPECT_EQ(get_cut_barrier()->tag, StackTag::bottom);
}

TEST_F(TypedInputTest, BlanksSeparatePhonesOfALine) {
  // the logical file delivers "b p 'd' \n": blanks between and before the line end
  input("b p 'd'\n");
  MachineState& m = machine_state();
  m.left = Timepoint{.mark = left()};
  m.right = Timepoint{.mark = right()};
  EXPECT_EQ(read_tokens(in_, Stream::phone, RangeMode::two_point), 0);
  EXPECT_EQ(values(Stream::phone), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(out().empty()) << out();
}

// The "b" is a good name and comes first, yet the failure at "!" leaves no phone behind. The input
// is named "in", not "cmdwin", so the read fails instead of asking again.
TEST_F(TypedInputTest, BadNameFailsTheReadAndLeavesTheStackAsItWas) {
  input("b!\n");
  MachineState& m = machine_state();
  m.left = Timepoint{.mark = left()};
  m.right = Timepoint{.mark = right()};
  StackEntry* top = stack_top();
  EXPECT_EQ(read_tokens(in_, Stream::phone, RangeMode::two_point), 1);
  EXPECT_NE(out().find("\"!\" is not a token name"), std::string::npos);
  EXPECT_EQ(stack_top(), top);
  EXPECT_TRUE(values(Stream::phone).empty());
}

TEST_F(TypedInputTest, FieldsPrintGapAndUndefinedAsDashes) {
  std::uint8_t word[32] = {};
  const std::int16_t gap = kGapInt;
  set_token_value(Stream::word, word, &gap);
  char text[40];
  format_field(word, Stream::word, 0, text, sizeof text);
  EXPECT_STREQ(text, "GAP");
  format_field(word, Stream::word, index_of(Field::word_focus), text, sizeof text);
  EXPECT_STREQ(text, "---");
  // Not every undefined field prints as dashes: this one shows a name with a tilde in front.
  format_field(word, Stream::word, index_of(Field::word_function), text, sizeof text);
  EXPECT_STREQ(text, "~funct");
}

TEST_F(TypedInputTest, ControlCharactersAreEscapedInMessages) {
  char shown[75];
  // The literal is split after \x01 because a hexadecimal escape takes in every hex digit that
  // follows, and "b" is one.
  escape_for_message(
      "a\x01"
      "b\n",
      shown, sizeof shown);
  EXPECT_STREQ(shown, "a'\\x 1'b'\\n'");
  const std::string longer(100, 'x');
  escape_for_message(longer.c_str(), shown, sizeof shown);
  // Of 100 plain characters 67 are kept, so the text stops well before the 75 bytes are full.
  EXPECT_EQ(std::string(shown), longer.substr(0, 67));
}

// A lone sign passes both tests, and a decimal point needs a digit after it: ".5" is a real but
// "1." is not. Exponents are refused.
TEST_F(TypedInputTest, NumberSyntax) {
  struct Case {
    const char* text;
    int integer;
    int real;
  };
  const Case cases[] = {{"12", 1, 1},    {"-", 1, 1},   {"+5", 1, 1}, {"1.5", 0, 1},
                        {".5", 0, 1},    {"-.5", 0, 1}, {"1.", 0, 0}, {".", 0, 0},
                        {"1.2.3", 0, 0}, {"1e5", 0, 0}, {"", 0, 0},   {"a1", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(is_integer_text(c.text), c.integer) << c.text;
    EXPECT_EQ(is_float_text(c.text), c.real) << c.text;
  }
}

}  // namespace
}  // namespace korvan::testing
