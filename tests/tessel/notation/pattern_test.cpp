// Patterns run on small tessels: what they consume, where boundaries stop them, and how they
// backtrack.
#include <gtest/gtest.h>

#include <string>

#include "support/tessel_text.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/scan.h"

namespace korvan {
namespace {

using testing::TesselText;

// Tokens of s between a and b (either order); -1 when b is null.
int tokens_between(SyncMark* a, SyncMark* b, Stream s) {
  if (b == nullptr) return -1;
  for (int pass = 0; pass < 2; ++pass) {
    int n = 0;
    for (SyncMark* m = a; m != nullptr;) {
      if (m == b) return n;
      Link l = pass == 0 ? right_link(m, s) : left_link(m, s);
      if (l.is_token()) {
        ++n;
        m = pass == 0 ? l.token()->right : l.token()->left;
      } else {
        m = l.mark();
      }
    }
  }
  return -2;
}

// A root "ce|nt" with a suffix "s": marks @1 c e @2 n t @3 s @4, morph root @1..@3, suf @3..@4.
constexpr const char* kCents = "inp: @1 c e @2 n t @3 s @4 | morph: @1 root @3 suf @4";

struct LetterCase {
  const char* name;
  int from;
  bool rightwards;
  bool fresh;  // the first step may leave a boundary mark
  LetterPattern pattern;
  int crossed;  // tokens consumed, or -1 for no match
};

constexpr LetterCase kLetterCases[] = {
    {"literal run", 2, true, false, "nt", 2},
    {"edge at the root end", 2, true, false, "nt$", 2},
    {"boundary stops the scan", 2, true, false, "nts", -1},
    {"edge fails inside the root", 1, true, true, "c$", -1},
    {"set", 1, true, true, "c[eiy]", 2},
    {"negated set", 1, true, true, "c[^aou]", 2},
    {"feature and its negation", 1, true, true, "{con}{~con}", 2},
    {"lookahead negation", 1, true, true, "c!h", 1},
    {"negation that holds back", 1, true, true, "c!e", -1},
    {"plus backtracks to let the rest match", 2, true, false, "{con}+t", 2},
    {"star may match nothing", 1, true, true, "x*c", 1},
    {"first alternative that lets the rest match", 1, true, true, "(ce|c)e", 2},
    {"optional group", 1, true, true, "c(h|)e", 2},
    {"leftwards, written in reading order", 2, false, false, "ce", 2},
    {"leftwards to the root start", 2, false, false, "^ce", 2},
    {"leftwards mismatch", 2, false, false, "ae", -1},
    {"any token", 2, false, false, "..", 2},
    {"a guarded scan cannot leave the root start", 1, true, false, "c", -1},
};

TEST(Pattern, LetterCasesWithMorphBoundary) {
  TesselText t(kCents);
  ASSERT_TRUE(t.ok()) << t.error();
  Procedure proc{Stream::morph};
  ASSERT_TRUE(proc);
  for (const LetterCase& c : kLetterCases) {
    Scan<Stream::inp> scan = c.fresh ? letters_from(t.mark(c.from)) : letters(t.mark(c.from));
    SyncMark* end = c.rightwards ? scan.right(c.pattern) : scan.left(c.pattern);
    EXPECT_EQ(tokens_between(t.mark(c.from), end, Stream::inp), c.crossed) << c.name;
  }
  EXPECT_EQ(proc.done(kDone), kDone);
}

TEST(Pattern, BoundaryMarkStopsOnlyGuardedSteps) {
  TesselText t(kCents);
  Procedure proc{Stream::morph};
  EXPECT_EQ(letters(t.mark(3)).right("s"), nullptr);  // guarded from the first step
  EXPECT_EQ(letters_from(t.mark(3)).right("s"), t.mark(4));
  proc.done(kDone);
}

TEST(Pattern, WithoutBoundaryStreamsMorphMarksAreOpen) {
  TesselText t(kCents);
  EXPECT_EQ(letters(t.mark(2)).right("nts$"), t.mark(4));
}

TEST(Pattern, RepeatedGroupsAndEmptyBranchesEnd) {
  TesselText t("inp: @1 a b a b c @2");
  EXPECT_EQ(letters(t.mark(1)).right("(ab)*c"), t.mark(2));
  EXPECT_EQ(letters(t.mark(1)).right("(ab)+c$"), t.mark(2));
  EXPECT_EQ(letters(t.mark(1)).right("(a|b|)*c"), t.mark(2));  // an empty pass ends the loop
  EXPECT_EQ(letters(t.mark(2)).left("^(ab)+c"), t.mark(1));
  EXPECT_EQ(letters(t.mark(1)).right("(ab)+a$"), nullptr);
}

TEST(Pattern, MatchEndsBehindItsLastToken) {
  // The empty step @2..@3 after a repetition belongs to what follows, in either direction.
  TesselText t("inp: @1 a a @2 @3 b @4");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(letters(t.mark(1)).right("a+"), t.mark(2));
  EXPECT_EQ(letters(t.mark(1)).right("a*"), t.mark(2));
  EXPECT_EQ(letters(t.mark(1)).right("a+b"), t.mark(4));
  EXPECT_EQ(letters(t.mark(4)).left("[b]*"), t.mark(3));
  EXPECT_EQ(letters(t.mark(2)).left("a+"), t.mark(1));
}

TEST(Pattern, LongRunsCostNoStack) {
  // A word of 50 000 letters: a frame per letter would overflow the stack.
  std::string line = "inp: @1";
  for (int i = 0; i < 50000; ++i) line += " a";
  TesselText t(line + " @2");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(letters(t.mark(1)).right("{letter}+"), t.mark(2));
  EXPECT_EQ(letters(t.mark(1)).right("a*{letter}x"), nullptr);  // gives back every letter
  EXPECT_EQ(letters(t.mark(2)).left("^a+"), t.mark(1));
}

TEST(Pattern, PhoneFeaturesAndPause) {
  TesselText t("phone: @1 s E n # @2");
  EXPECT_EQ(phones(t.mark(1)).right("/{~voic} {vow} {nas} #/"), t.mark(2));
  EXPECT_EQ(phones(t.mark(1)).right("/{~voic} {class=con}/"), nullptr);
  EXPECT_EQ(tokens_between(t.mark(2), phones(t.mark(2)).left("/{front} n #/"), Stream::phone), 3);
  EXPECT_EQ(phones(t.mark(2)).left("/{back} n #/"), nullptr);
  EXPECT_EQ(phones(t.mark(2)).left("/^ {~voic} [EI] n #/"), t.mark(1));
}

TEST(Pattern, MarksOutsideTheStreamStartNothing) {
  TesselText t("inp: @1 a @2 | phone: @3 x @4");
  EXPECT_EQ(letters(t.mark(3)).right("."), nullptr);
  EXPECT_EQ(phones(t.mark(1)).right("."), nullptr);
}

}  // namespace
}  // namespace korvan
