// Literals are parsed while the rules compile: a wrong one is not a constant expression, so it
// stops the build. The checks here run in the compiler; the concepts ask whether a literal would
// compile, without stopping this file.
#include <gtest/gtest.h>

#include <type_traits>

#include "tessel/notation/literals.h"
#include "tessel/notation/pattern.h"

namespace korvan {
namespace {

template <char C>
concept IsPhone = requires {
  typename std::integral_constant<int, phone_value(C)>;
};
template <char C>
concept IsLetter = requires {
  typename std::integral_constant<int, letter_value(C)>;
};

static_assert(IsPhone<'b'> && IsPhone<'?'> && IsPhone<'#'> && IsPhone<'J'>);
static_assert(!IsPhone<'q'> && !IsPhone<'j'> && !IsPhone<'/'>);
static_assert(IsLetter<'q'> && IsLetter<' '> && !IsLetter<'\t'>);

static_assert(phone_value('?') == static_cast<std::uint8_t>(Phone::glottal_stop));
static_assert(letter_value('`') == static_cast<std::uint8_t>(InpChar::backquote));  // the first
static_assert(letter_value('A') == static_cast<std::uint8_t>(InpChar::A));

constexpr PhoneString kTs = "/t S/";
static_assert(kTs.size == 2 && kTs.values[0] == static_cast<std::uint8_t>(Phone::t) &&
              kTs.values[1] == static_cast<std::uint8_t>(Phone::S));
static_assert(PhoneString("/tS/").size == 2);  // a blank only separates
static_assert(PhoneString("").empty() && PhoneString("//").empty());

constexpr LetterString kCh = "ch";
static_assert(kCh.size == 2 && kCh.values[1] == static_cast<std::uint8_t>(InpChar::h));

// Patterns that must not compile, each for its own reason.
struct NoPhone {
  static constexpr const char* text = "/k q/";
};
struct NoSlashes {
  static constexpr const char* text = "k w";
};
template <class T>
concept PhonesCompile = requires {
  typename std::integral_constant<int, PhoneString(T::text).size>;
};
static_assert(!PhonesCompile<NoPhone> && !PhonesCompile<NoSlashes>);

#define KORVAN_PATTERN_CASE(Name, Alphabet, Text) \
  struct Name {                                   \
    static constexpr const char* text = Text;     \
    using Pattern = Alphabet;                     \
  }
KORVAN_PATTERN_CASE(GoodLetters, LetterPattern, "(it|ion|)[eiy]{~con}+!s$");
KORVAN_PATTERN_CASE(GoodPhones, PhonePattern, "/{vow} s {voic} {class=con}* #/");
KORVAN_PATTERN_CASE(UnknownFeature, LetterPattern, "{vowel}");
KORVAN_PATTERN_CASE(UnclosedGroup, LetterPattern, "(ed|ing");
KORVAN_PATTERN_CASE(StrayBar, LetterPattern, "ed|ing");
KORVAN_PATTERN_CASE(EmptySet, LetterPattern, "[]");
KORVAN_PATTERN_CASE(LetterAsPhone, PhonePattern, "/j/");
KORVAN_PATTERN_CASE(RepeatedEdge, LetterPattern, "$*");
#undef KORVAN_PATTERN_CASE

template <class T>
concept PatternCompiles = requires {
  typename std::integral_constant<int, typename T::Pattern(T::text).size>;
};
static_assert(PatternCompiles<GoodLetters>);
static_assert(PatternCompiles<GoodPhones>);
static_assert(!PatternCompiles<UnknownFeature> && !PatternCompiles<UnclosedGroup> &&
              !PatternCompiles<StrayBar> && !PatternCompiles<EmptySet> &&
              !PatternCompiles<LetterAsPhone> && !PatternCompiles<RepeatedEdge>);

// The tree of a pattern: a group spans its branches, and `~voic` is a value, `~con` a negation.
TEST(Literals, PatternTreeShape) {
  constexpr LetterPattern p = "(it|ion|)s";
  ASSERT_EQ(p.size, 7);  // the group, three branches, the runs "it" and "ion", then "s"
  EXPECT_EQ(p.steps[0].op, PatternOp::group);
  EXPECT_EQ(p.steps[0].count, 3);
  EXPECT_EQ(p.steps[0].size, 6);
  EXPECT_EQ(p.steps[4].count, 3);
  EXPECT_EQ(p.steps[6].op, PatternOp::literal);

  constexpr LetterPattern negated = "!ab";  // not-a, then b: the b stays outside
  ASSERT_EQ(negated.size, 3);
  EXPECT_EQ(negated.steps[0].size, 2);

  constexpr PhonePattern voiceless = "{~voic}";
  EXPECT_FALSE(voiceless.steps[0].negated);
  constexpr LetterPattern not_con = "{~con}";
  EXPECT_TRUE(not_con.steps[0].negated);
}

}  // namespace
}  // namespace korvan
