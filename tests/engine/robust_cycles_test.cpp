// A thousand restarts, and a thousand calls flushed in the middle of speaking, leave the heap as
// they found it. The count is taken after a few rounds, once the tessel heap, the sound buffers
// and the dictionaries' caches have grown to what the text needs; a leak of one small block a
// round then shows as a thousand. LeakSanitizer, in the sanitized build, checks the end as well.
#include <gtest/gtest.h>

#include <string>

#include "korvan16.h"
#include "robust_engine.h"

namespace korvan::robust {
namespace {

constexpr int kRounds = 1000;
constexpr int kWarmUp = 20;
// The points where the flushes stop the calls repeat with this period.
constexpr int kAbortPoints = 400;
// Bytes the heap may differ by after all rounds: well under one block a round.
constexpr long kSlack = 512;

// Heap bytes gained over kRounds rounds of round(i), after warm_up rounds.
template <class Round>
long heap_growth(int warm_up, Round round) {
  for (int i = 0; i < warm_up; ++i) round(i);
  const long before = heap_in_use();
  for (int i = 0; i < kRounds; ++i) round(i);
  return heap_in_use() - before;
}

TEST(CyclesTest, AThousandRestartsLeakNothing) {
  int failed = 0;
  const long growth = heap_growth(kWarmUp, [&](int) {
    if (KORVANRESTART() != 0) ++failed;
    if (KORVANPROCESSREMAINING((std::string("`esp0 `espr1 ") + kPlain).c_str()) != 0) ++failed;
    char buffer[512];
    int count = 0;
    KORVANREADPHONEMES(buffer, static_cast<int>(sizeof buffer) - 1, &count);
  });
  EXPECT_EQ(failed, 0);
  EXPECT_LE(growth, kSlack);
}

// Runs at each drain of the message queue until its count runs out, then stops the call.
struct Countdown {
  int drains = 0;
};

void flush_when_due(void* data) {
  auto* c = static_cast<Countdown*>(data);
  if (--c->drains > 0) {
    korvan_post_message(flush_when_due, c);
  } else {
    KORVANFLUSH(1);
  }
}

TEST(CyclesTest, AThousandAbortsInTheMiddleOfSpeakingLeakNothing) {
  int spoken_to_the_end = 0;
  Countdown countdown;
  // The warm-up stops the call once at each point, so that every buffer has grown to what the
  // point needs.
  const long growth = heap_growth(kAbortPoints, [&](int i) {
    // Each round stops at another point of the call, most of them in the synthesizer.
    // The text takes about 1,700 drains to speak, of which the first 200 read it.
    countdown.drains = 5 + (i * 37) % kAbortPoints * 4;
    korvan_post_message(flush_when_due, &countdown);
    const Speech s = speak(kPlain);
    if (s.result == 0) ++spoken_to_the_end;
    korvan_dispatch_messages();
    KORVANFLUSH(0);
  });
  EXPECT_EQ(spoken_to_the_end, 0) << "the flush came after the end of the call";
  EXPECT_LE(growth, kSlack);
}

}  // namespace
}  // namespace korvan::robust
