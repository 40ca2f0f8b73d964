/*
 * Tests timers mostly on a clock that the test moves by hand, so intervals pass without waiting.
 * Moving the clock to a timer's due time queues a tick, and the callback logs it only when the
 * test drains the message queue. Timers, queue and clock outlive a test, so the fixture resets all
 * three before and after each one.
 */
#include "platform/timers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/message_queue.h"

namespace korvan::platform {
namespace {

struct Tick {
  TimerId id;
  std::int64_t now;
};

std::vector<Tick>* ticks = nullptr;

void record_tick(TimerId id, std::int64_t now) { ticks->push_back({id, now}); }

class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Timers go before the queue is emptied, so that none can post a fresh tick into it
    // afterwards.
    kill_all_timers();
    discard_messages();
    drive_clock(0);
    ticks = &log_;
  }
  void TearDown() override {
    kill_all_timers();
    discard_messages();
    release_clock();
    ticks = nullptr;
  }
  std::vector<Tick> log_;
};

TEST_F(TimersTest, DrivenClockStandsStillUntilAdvanced) {
  EXPECT_TRUE(clock_is_driven());
  EXPECT_EQ(clock_ms(), 0);
  advance_clock(250);
  // A negative step is ignored: the clock stays at 250 and does not fall to 245.
  advance_clock(-5);
  EXPECT_EQ(clock_ms(), 250);
  release_clock();
  EXPECT_FALSE(clock_is_driven());
}

TEST_F(TimersTest, RefusesBadArguments) {
  EXPECT_EQ(set_timer(0, record_tick), 0U);
  EXPECT_EQ(set_timer(100, nullptr), 0U);
  EXPECT_FALSE(kill_timer(0));
  EXPECT_FALSE(kill_timer(12345));
}

// A tick is delivered by the drain, not by the advance itself, and only once the interval is over.
TEST_F(TimersTest, TicksThroughTheQueueWhenTheClockReachesTheInterval) {
  TimerId id = set_timer(1000, record_tick);
  ASSERT_NE(id, 0U);
  advance_clock(999);
  EXPECT_EQ(dispatch_messages(), 0);
  advance_clock(1);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(dispatch_messages(), 1);
  ASSERT_EQ(log_.size(), 1U);
  EXPECT_EQ(log_[0].id, id);
  EXPECT_EQ(log_[0].now, 1000);
  // The timer repeats without being set again: the second tick is due at 2000.
  advance_clock(1000);
  dispatch_messages();
  EXPECT_EQ(log_.size(), 2U);
}

TEST_F(TimersTest, ALateDrainGetsOneTickNotABurst) {
  set_timer(100, record_tick);
  // Ten intervals pass undrained, yet only one tick waits in the queue.
  for (int i = 0; i < 10; ++i) advance_clock(100);
  EXPECT_EQ(dispatch_messages(), 1);
  EXPECT_EQ(log_.size(), 1U);
}

TEST_F(TimersTest, KillingDropsTheWaitingTickAndIdsAreNotReused) {
  TimerId first = set_timer(10, record_tick);
  advance_clock(10);
  EXPECT_TRUE(kill_timer(first));
  EXPECT_FALSE(kill_timer(first));
  TimerId second = set_timer(10, record_tick);
  // With a reused id, the first timer's queued tick would pass for one of the second's.
  EXPECT_NE(second, first);
  dispatch_messages();  // the first timer's tick is still queued and must not reach anyone
  EXPECT_TRUE(log_.empty());
}

TEST_F(TimersTest, SwitchingClocksKeepsTheRemainingTime) {
  set_timer(1000, record_tick);
  advance_clock(400);
  // 400 of the 1000 ms are used, so 600 remain and the tick is now due at 50600; 599 ms more is
  // still too early.
  drive_clock(50000);
  advance_clock(599);
  EXPECT_EQ(dispatch_messages(), 0);
  advance_clock(1);
  EXPECT_EQ(dispatch_messages(), 1);
}

TEST_F(TimersTest, TicksOnTheMachineClock) {
  release_clock();
  TimerId id = set_timer(5, record_tick);
  ASSERT_NE(id, 0U);
  // The deadline turns a tick that never comes into a failure, not a hang.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (log_.size() < 2 && std::chrono::steady_clock::now() < give_up) {
    dispatch_messages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GE(log_.size(), 2U);
  EXPECT_EQ(log_[0].id, id);
  EXPECT_GE(log_[1].now - log_[0].now, 1);
}

}  // namespace
}  // namespace korvan::platform
