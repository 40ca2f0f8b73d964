// Roots: the context entries of roots1 and roots2, each with both of its readings.
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::WordText;

// Looks up the same root in different surroundings and compares the phones, since the letters or
// words next to a root can change its reading or rule the entry out. Most tests go through
// root_phones, which builds a new text for every case, narrows the root to two of its marks and
// turns the outcome into one string. The tests that need a word's class or a further phone field
// build their text themselves.
class RootsTest : public testing::WordDictTest {};

// The text's root between marks a and b, looked up in dictionary 1 or 2; the phones it got, or
// "miss".
std::string root_phones(int dict, const char* text, int a, int b, int word = 0) {
  WordText t(text, word);
  if (!t.ok()) return t.error();
  // WordText sets the root to the whole current word. For "breath|less" the root must end at mark
  // 2 instead of 3, so that "less" counts as what follows it.
  vars().root_left = t.mark(a);
  vars().root_right = t.mark(b);
  Mark l = t.mark(a);
  int result = dict == 1 ? lookup_roots1(l, t.mark(b)) : lookup_roots2(l, t.mark(b));
  // A lookup that fails after writing phones gets a string of its own, so it cannot pass for the
  // clean "miss" the tables expect.
  if (result != 0) return t.read(Stream::phone).empty() ? "miss" : "miss, yet phones";
  return t.read(Stream::phone);
}

TEST_F(RootsTest, Roots1ReadTheLettersAroundTheRoot) {
  struct Case {
    const char* text;
    int a, b;
    const char* phones;
  };
  // The numbers are the root's marks: "some|body" has 1 before s, 2 at the bar and 3 at the end,
  // so 2 and 3 enclose "body". Rows with the same root differ only in what stands around it, as
  // "kilo|s" and "kilo|gram" do.
  const Case cases[] = {
      {"some|body", 2, 3, "b H d i"},
      {"body", 1, 2, "b a d i"},
      {"breath|less", 1, 2, "b r E T"},
      {"breath", 1, 2, "b r E T"},
      {"breath|e", 1, 2, "miss"},
      {"breath|lessness", 1, 2, "miss"},
      {"close|ly", 1, 2, "k l o s"},
      {"close to it", 1, 2, "k l o s"},
      {"kilo|meter", 1, 2, "miss"},
      {"kilo|s", 1, 2, "k i l o"},
      {"kilo|gram", 1, 2, "k I l x"},
      {"a|live", 2, 3, "l Y v"},
      {"live|ly", 1, 2, "l Y v"},
      {"live|stock", 1, 2, "l Y v"},
      {"live", 1, 2, "l I v"},
      {"extraordinary", 1, 2, "E k s t r x c r d x n E r i"},
      {"cat", 1, 2, "miss"},
  };
  for (const Case& c : cases) EXPECT_EQ(root_phones(1, c.text, c.a, c.b), c.phones) << c.text;
}

TEST_F(RootsTest, DesBeforeMoinesIsAFunctionWordAndOtherwiseNoEntry) {
  WordText t("des Moines");
  ASSERT_TRUE(t.ok()) << t.error();
  Mark l = t.word_left(0);
  EXPECT_EQ(lookup_roots1(l, t.word_right(0)), 0);
  EXPECT_EQ(t.read(Stream::phone), "d x");
  // One value for each word token: "des" has become a function word, and "Moines" keeps its class.
  EXPECT_EQ(t.read(Stream::word, Field::word_function), "funct ~funct");
  EXPECT_EQ(root_phones(1, "des moines", 1, 2), "miss");  // the capital is part of the test
}

TEST_F(RootsTest, Roots2ReadTheLettersAroundTheRoot) {
  struct Case {
    const char* text;
    int a, b;
    int word;
    const char* phones;
  };
  const Case cases[] = {
      {"minute|ly", 1, 2, 0, "m Y n u t"}, {"minute", 1, 2, 0, "m I n X t"},
      {"stein|berg", 1, 2, 0, "s t Y n"},  {"ein|stein", 2, 3, 0, "s t i n"},
      {"unit|ed", 1, 2, 0, "miss"},        {"unit|s", 1, 2, 0, "y u n X t"},
      {"use|ful", 1, 2, 0, "y u s"},       {"use", 1, 2, 0, "y u z"},
      {"machete", 1, 2, 0, "m x S E t i"}, {"read", 1, 2, 0, "r i d"},
      {"he had read", 5, 6, 2, "r E d"},   {"I've read", 3, 4, 1, "r E d"},
      {"he we read", 5, 6, 2, "r i d"},    {"he had read|ing", 5, 6, 2, "r i d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(root_phones(2, c.text, c.a, c.b, c.word), c.phones) << c.text;
  }
}

TEST_F(RootsTest, OurIsWeakInAFunctionWord) {
  WordText t("our", 0, "");
  ASSERT_TRUE(t.ok()) << t.error();
  Mark l = t.word_left(0);
  EXPECT_EQ(lookup_roots2(l, t.word_right(0)), 0);
  EXPECT_EQ(t.read(Stream::phone), "W r");
  // The class is set on the word's own token, while the word template still says ~funct. The weak
  // reading therefore follows the token.
  WordText weak("our");
  set(Stream::word, Field::word_function, span(weak.word_left(0), weak.word_right(0)),
      Function::funct);
  Mark w = weak.word_left(0);
  EXPECT_EQ(lookup_roots2(w, weak.word_right(0)), 0);
  EXPECT_EQ(weak.read(Stream::phone), "a r");
}

TEST_F(RootsTest, WhateverHasAFlapThatStandsForT) {
  WordText t("whatever");
  ASSERT_TRUE(t.ok()) << t.error();
  Mark l = t.word_left(0);
  EXPECT_EQ(lookup_roots2(l, t.word_right(0)), 0);
  EXPECT_EQ(t.read(Stream::phone), "w H F E v x r");
  // The field is read phone by phone: the third of the seven, the flap F, holds t and the other
  // six hold nothing.
  EXPECT_EQ(t.read(Stream::phone, Field::phone_diaph_ghost), "--- --- t --- --- --- ---");
}

TEST_F(RootsTest, ProduceIsANounByItsContext) {
  // The phones of both readings differ in the first vowel alone, o after "the" and X after "to".
  EXPECT_EQ(root_phones(2, "the produce", 3, 4, 1), "p r o d u s");
  EXPECT_EQ(root_phones(2, "to produce", 3, 4, 1), "p r X d u s");
}

}  // namespace
}  // namespace korvan
