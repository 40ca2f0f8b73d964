// Questions about a phone's neighbours, features and boundaries, asked by a decision written as
// early returns, on phone strings with the transition intervals between the phones.
#include "tessel/notation/phone_context.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tessel_text.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::TesselText;

// A duration decision for /t/ in the shape the duration rules take.
int duration_of_t(const PhoneContext& t) {
  if (t.previous() == 's' && t.next() == 's') return 35;
  if (t.next() == 't') return 30;
  if (t.previous().in("/n G/")) return 30;
  if (t.next().is("{nas}")) return 75;
  if (t.starts(Stream::syllable) && !t.unstressed()) return 60;
  if (t.before_pause()) return 95;
  return 50;
}

// "s t a" becomes "phone: s @1 @2 t @3 @4 a": every phone but the last has an empty transition
// after it, and @2..@3 is the t. A '.' before the t puts a syllable mark at @2.
TesselText phones_around_t(const char* before, const char* after, bool syllable) {
  std::string line = "phone: ";
  line += before;
  line += " @1 @2 t @3 @4 ";
  line += after;
  if (syllable) line += " | syllable: @2 1";
  return TesselText(line);
}

TEST(PhoneContext, DecisionByNeighbours) {
  struct Case {
    const char* before;
    const char* after;
    bool syllable;
    int ms;
  } cases[] = {
      {"s", "s", false, 35}, {"a", "t", false, 30}, {"n", "a", false, 30}, {"G", "a", true, 30},
      {"a", "m", false, 75}, {"a", "a", true, 60},  {"a", "#", false, 95}, {"a", "a", false, 50},
  };
  for (const Case& c : cases) {
    TesselText t = phones_around_t(c.before, c.after, c.syllable);
    ASSERT_TRUE(t.ok()) << t.error();
    PhoneContext p(t.mark(2), t.mark(3));
    ASSERT_TRUE(p.exists());
    EXPECT_EQ(duration_of_t(p), c.ms) << c.before << " t " << c.after;
  }
}

TEST(PhoneContext, BoundariesInTheGapsBesideThePhone) {
  // The word starts at @1, the end of s's transition; the syllable at @2, the t itself.
  TesselText t("phone: @0 s @1 @2 t @3 @4 a @5 | word: @0 1 @1 2 @5 | syllable: @0 1 @2 0 @5");
  ASSERT_TRUE(t.ok()) << t.error();
  PhoneContext p(t.mark(2), t.mark(3));
  EXPECT_TRUE(p.starts(Stream::word));
  EXPECT_FALSE(p.on_mark_of(Stream::word));  // the narrower test: @2 itself is no word mark
  EXPECT_TRUE(p.on_mark_of(Stream::syllable));
  EXPECT_FALSE(p.ends(Stream::syllable));
  EXPECT_TRUE(p.next().ends(Stream::word));  // the tessel's right end

  EXPECT_FALSE(PhoneContext(t.mark(1), t.mark(2)).exists());  // a transition holds no phone
  EXPECT_TRUE(PhoneContext(t.mark(1), nullptr) == 't');

  PhoneContext first = p.previous();
  EXPECT_TRUE(first == 's');
  EXPECT_FALSE(first.previous().exists());
  EXPECT_FALSE(first.previous() == 's');  // an absent phone answers no
  EXPECT_FALSE(p.next().next().is("{vow}"));
}

TEST(PhoneContext, FeaturesStressAndTheCurrentPhone) {
  TesselText t("phone: @1 n(class=vow) @2 k(stress=stress0) @3 i @4");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().phone_left = t.mark(2);
  vars().phone_right = t.mark(3);
  PhoneContext k = PhoneContext::current();
  EXPECT_TRUE(k == 'k');
  EXPECT_TRUE(k.unstressed() && !k.stressed());
  EXPECT_TRUE(k.is("{~voic}") && k.is("{vel}") && !k.is("{alv}"));
  EXPECT_TRUE(k.previous().is("{class=vow}"));  // a syllabic n counts as a vowel by its field
  EXPECT_TRUE(k.next().is("{front}") && k.next().is("[ie]") && k.next().stressed());
  EXPECT_EQ(k.get(Field::phone_place_of_artic), static_cast<std::uint8_t>(Place::vel));
}

}  // namespace
}  // namespace korvan
