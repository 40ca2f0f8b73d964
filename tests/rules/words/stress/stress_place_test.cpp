// Writing a stress and its alternating echoes, the weight of a syllable, the syllable of a
// vowel, and the prefix-like root beginnings.
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"
#include "word_fixture.h"

namespace korvan::testing {
namespace {

class PlacementTest : public WordTest {
 protected:
  // Lays the word, syllabifies it and sets its values; the n-th syllable's marks.
  void word(const char* layout, const char* start_values) {
    ASSERT_TRUE(lay(layout));
    syllabify();
    set_values(start_values);
  }
  Syl nth(int n) {
    SyncMark* a = nth_syllable_from(vars().word_left, n, nullptr);
    return Syl{a, syllable_end_after(a)};
  }
};

// Five syllables: ba-na-na-ba-na.
constexpr const char* kFive = "root: b a=x n a=A n a=x b a=x n a=x";

TEST_F(PlacementTest, EchoesAlternateLeftOfTheStress) {
  using Place = int (*)(int, SyncMark*, SyncMark*);
  struct Case {
    Place place;
    int value;
    int syllable;
    const char* before;
    const char* after;
  } cases[] = {
      {set_syllable_stress, 1, 2, "0 0 0 0 0", "0 1 0 0 0"},  // the first syllable takes none
      {set_syllable_stress, 1, 3, "0 0 0 0 0", "2 0 1 0 0"},
      {set_syllable_stress, 1, 4, "0 0 0 0 0", "0 2 0 1 0"},
      {set_syllable_stress, 1, 5, "0 0 0 0 0", "2 0 2 0 1"},
      {set_syllable_stress, 0, 3, "0 2 0 0 0", "1 2 0 0 0"},  // v = 0 puts 1 to its left
      {set_stress_weighted, 1, 2, "0 0 0 0 0", "2 1 0 0 0"},  // the root's start takes it
  };
  for (const Case& c : cases) {
    word(kFive, c.before);
    Syl s = nth(c.syllable);
    EXPECT_EQ(c.place(c.value, s.a, s.b), kDone);
    EXPECT_EQ(values(), c.after) << "syllable " << c.syllable << " := " << c.value;
  }
}

TEST_F(PlacementTest, APrefixSyllableTakesTheEchoOfTheRootStart) {
  ASSERT_TRUE(lay("pre: r e=i + root: b a=x n a=A n a=x"));
  vars().prefix_count = 1;
  syllabify();
  set_values("0 0 0 0");
  vars().root_left = tessel().mark(3);
  Syl s = nth(3);
  set_syllable_stress(1, s.a, s.b);
  EXPECT_EQ(values(), "0 2 1 0") << "stops after the root's first syllable";
}

TEST_F(PlacementTest, AWriteThatCannotBeMadeFails) {
  word(kFive, "0 0 0 0 0");
  EXPECT_EQ(set_syllable_stress(1, vars().word_left, vars().word_left), kFailed);
  EXPECT_EQ(set_syllable_stress(1, tessel().mark(2), nth(2).b), kFailed)
      << "a mark inside a syllable is no syllable boundary";
  EXPECT_EQ(values(), "0 0 0 0 0");
}

TEST_F(PlacementTest, SyllableWeight) {
  struct Case {
    const char* word;
    int syllable;
    bool heavy;
  } cases[] = {
      {"root: e=E x=ks t e=x r n a=x l", 2, true},  // "ter" before "nal": external
      {"root: c=k i=I t y=i", 1, false},            // a short open vowel
      {"root: c=k a=A l e=x n d a=R r=", 2, true},  // closed
      {"root: b a=x n a=A n a=x", 2, false},        // ends in /A/
      {"root: c=k o=o ll=l a=x", 1, true},          // a doubled letter split by the boundary
      {"root: d o=o i=I ng=G", 1, false},           // two vowels meet
  };
  for (const Case& c : cases) {
    word(c.word, "");
    EXPECT_EQ(syllable_weight(nth(c.syllable).b) == kDone, c.heavy) << c.word;
  }
  word("root: c=k a=A l e=x n d a=R r=", "");
  word_set(WordSet::light_roots, {"calendar"});
  EXPECT_EQ(syllable_weight(nth(2).b), kFailed) << "a light root";
}

TEST_F(PlacementTest, SyllableVowelFindsTheSyllableOfTheLastVowel) {
  word("root: c=k a=A l e=x n d a=R r=", "");
  Mark a;
  Mark b;
  EXPECT_EQ(syllable_vowel(vars().word_right, a, b), kDone);
  EXPECT_EQ(a.get(), nth(3).a);
  EXPECT_EQ(b.get(), nth(3).b);
}

TEST_F(PlacementTest, RootsThatBeginLikeAPrefix) {
  const std::pair<const char*, bool> cases[] = {
      {"account", true}, {"attend", true},  {"suppose", true}, {"opposite", true},
      {"sustain", true}, {"conform", true}, {"able", false},   {"mutter", false},
  };
  for (const auto& [root, expected] : cases) {
    std::string layout = "root:";
    for (const char* c = root; *c != '\0'; ++c) layout += std::string(" ") + *c;
    ASSERT_TRUE(lay(layout));
    EXPECT_EQ(has_prefix() == kDone, expected) << root;
  }
}

}  // namespace
}  // namespace korvan::testing
