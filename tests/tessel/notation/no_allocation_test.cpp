// An ordinary match or mismatch neither allocates nor throws: a rule runs for every letter and
// phone, so the notation's questions must cost no heap. The global operator new of this test
// binary counts what is allocated while a window is open (not under the address sanitizer, which
// owns operator new itself).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace {

struct AllocationCount {
  bool counting = false;
  int news = 0;
};

AllocationCount the_count;

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
constexpr bool kCounts = true;

void* operator new(std::size_t size) {
  if (the_count.counting) ++the_count.news;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#else
constexpr bool kCounts = false;
#endif

namespace korvan {
namespace {

using testing::TesselText;

constexpr LetterRule kRows[] = {
    {.letters = "ch", .before = "te", .phones = "/k/"},
    {.letters = "c", .after = "(it|ion|)[eiy]$", .phones = "/s/"},
    {.letters = "h", .taken_before = "g", .after = "(t|$)"},
};

// Every kind of question, matching and failing; the number of those that held.
int ask_everything(const TesselText& t) {
  int held = 0;
  Procedure proc{Stream::morph};
  held += letters_from(t.mark(1)).right("c(e|h)!x{vow}*[^aou]+") != nullptr;
  held += letters_from(t.mark(1)).right("(ch|c)e{con}+x") != nullptr;  // backtracks, fails
  held += letters_from(t.mark(3)).left("^c{~con}nt") != nullptr;
  held += letter_rule_matches(kRows[0], t.mark(1)) != nullptr;
  held += letter_rule_matches(kRows[1], t.mark(1)) != nullptr;
  held += letter_rule_matches(kRows[2], t.mark(2)) != nullptr;
  PhoneContext p(t.mark(1), t.mark(2));
  held += p.next().is("{vow}") && !p.previous();
  held += p.starts(Stream::word) && !p.ends(Stream::syllable) && p.in("/s k/");
  held += phones_from(t.mark(1)).right("/{~voic}{front}(n|m)+$/") != nullptr;
  held += token_right(Stream::morph, t.mark(1)).is(MorphName::root);
  held += gap_right_has(Stream::inp, t.mark(3), Stream::morph);
  return proc.done(kDone) == kDone ? held : -1;
}

TEST(NoAllocation, MatchesAndMismatches) {
  TesselText t("inp: @1 c e @2 n t @3 | morph: @1 root @3 | phone: @1 s @2 E n @3 | word: @1 1 @3");
  ASSERT_TRUE(t.ok()) << t.error();
  if (!kCounts) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  the_count = {true, 0};
  int held = -1;
  EXPECT_NO_THROW(held = ask_everything(t));
  the_count.counting = false;
  EXPECT_EQ(the_count.news, 0);
  EXPECT_EQ(held, 7);

  the_count = {true, 0};
  ::operator delete(::operator new(8));  // the count sees what it should
  the_count.counting = false;
  EXPECT_EQ(the_count.news, 1);
}

}  // namespace
}  // namespace korvan
