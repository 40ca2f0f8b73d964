/*
 * Drives the timer table with a hand-advanced clock and checks which callbacks run, with which
 * argument, and which slots become free. Advancing the platform clock makes ticks due as messages;
 * pumping the messages reaches client_callback, which logs the call in the Client passed as its
 * data and answers with keep. The table and the queue are shared by the tests, so the fixture
 * empties both before and after a test.
 */
#include "tessel/io/timer_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/message_queue.h"
#include "platform/timers.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

// What a timer's callback was called with, and what it answers.
struct Client {
  std::vector<int> calls;  // the stopping argument of each call
  // Zero lets the timer go idle after a tick; 1 keeps it ticking.
  int keep = 1;
  int own_slot = kNoTimerSlot;
  bool stop_itself = false;
  bool restart_when_stopped = false;
};

int client_callback(void* data, int stopping) {
  auto* client = static_cast<Client*>(data);
  client->calls.push_back(stopping);
  // Stopping a running timer calls this function again with stopping set to 1, so the test for 0
  // keeps the nested call from stopping a second time.
  if (client->stop_itself && stopping == 0) client->own_slot = timer_stop(client->own_slot);
  if (client->restart_when_stopped && stopping == 1) timer_restart(client->own_slot);
  return client->keep;
}

class TimerTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timer_reset();
    platform::discard_messages();
    platform::drive_clock(0);
  }
  void TearDown() override {
    timer_reset();
    platform::discard_messages();
    platform::release_clock();
  }
  static void tick(std::int64_t ms) {
    platform::advance_clock(ms);
    pump_messages();
  }
};

TEST_F(TimerTableTest, FiveSlotsLowestFirst) {
  Client client;
  for (int i = 0; i < kTimerSlots; ++i) EXPECT_EQ(timer_start(client_callback, 100, &client), i);
  // With the slots all taken a start is refused. Freeing slot 2 makes it the lowest free one, so
  // the next start gets 2.
  EXPECT_EQ(timer_start(client_callback, 100, &client), kNoTimerSlot);
  timer_stop(2);
  EXPECT_EQ(timer_start(client_callback, 100, &client), 2);
  EXPECT_EQ(timer_start(nullptr, 100, &client), kNoTimerSlot);
}

TEST_F(TimerTableTest, TicksReachTheCallbackThroughThePump) {
  Client client;
  ASSERT_EQ(timer_start(client_callback, 1000, &client), 0);
  // 999 ms is one short of the period; 1 ms more completes it, and another 1000 ms completes the
  // second, hence two calls.
  tick(999);
  EXPECT_TRUE(client.calls.empty());
  tick(1);
  tick(1000);
  EXPECT_EQ(client.calls, (std::vector<int>{0, 0}));
}

TEST_F(TimerTableTest, ACallbackThatAnswersZeroGoesIdleUntilRestarted) {
  Client client;
  client.keep = 0;
  int slot = timer_start(client_callback, 1000, &client);
  tick(1000);
  tick(1000);
  EXPECT_EQ(client.calls, std::vector<int>{0});
  client.keep = 1;
  EXPECT_EQ(timer_restart(slot), 1);
  // Restarting a timer that already runs is no error and also answers 1.
  EXPECT_EQ(timer_restart(slot), 1);
  tick(999);
  EXPECT_EQ(client.calls.size(), 1U);
  tick(1);
  EXPECT_EQ(client.calls, (std::vector<int>{0, 0}));
  EXPECT_EQ(timer_restart(4), 0);  // a free slot
}

TEST_F(TimerTableTest, AStoppedTimerStaysStoppedEvenWhenItsCallbackRestartsIt) {
  Client client;
  client.restart_when_stopped = true;
  client.own_slot = timer_start(client_callback, 1000, &client);
  // The callback runs inside timer_stop and restarts its own slot from there, so the stop has to
  // win over a restart made halfway through it.
  timer_stop(client.own_slot);
  EXPECT_EQ(client.calls, std::vector<int>{1});
  // The messages are not pumped here, so a leftover tick would still be waiting in the queue to be
  // seen.
  platform::advance_clock(1000);
  EXPECT_FALSE(platform::messages_waiting());  // no timer is left ticking for nobody
}

TEST_F(TimerTableTest, StoppingCallsBackOnlyARunningTimer) {
  Client running;
  Client idle;
  idle.keep = 0;
  int running_slot = timer_start(client_callback, 1000, &running);
  int idle_slot = timer_start(client_callback, 1000, &idle);
  // After this tick one timer runs on and the other is idle, so only the first gets a further
  // call, with 1, when both are stopped.
  tick(1000);
  EXPECT_EQ(timer_stop(running_slot), kNoTimerSlot);
  EXPECT_EQ(timer_stop(idle_slot), kNoTimerSlot);
  EXPECT_EQ(running.calls, (std::vector<int>{0, 1}));
  EXPECT_EQ(idle.calls, std::vector<int>{0});
  tick(5000);
  EXPECT_EQ(running.calls.size(), 2U);
  EXPECT_EQ(timer_stop(running_slot), kNoTimerSlot);
  EXPECT_EQ(timer_stop(17), kNoTimerSlot);
}

// The frame driver's close timer stops itself from inside its own tick.
TEST_F(TimerTableTest, ACallbackMayStopItsOwnTimer) {
  Client client;
  client.stop_itself = true;
  client.keep = 0;
  client.own_slot = timer_start(client_callback, 1000, &client);
  Client next;
  // The callback stops its timer and then still answers 0 for it. That late answer must not harm
  // the freed slot, which the next start takes again as 0.
  tick(1000);
  EXPECT_EQ(client.own_slot, kNoTimerSlot);
  EXPECT_EQ(client.calls, (std::vector<int>{0, 1}));
  EXPECT_EQ(timer_start(client_callback, 1000, &next), 0);
  tick(1000);
  EXPECT_EQ(client.calls.size(), 2U);
  EXPECT_EQ(next.calls, std::vector<int>{0});
}

}  // namespace
}  // namespace korvan
