/*
 * Posts callbacks that log the number carried in their data pointer, then compares the log with
 * the order of posting. The callbacks are plain functions, so they reach the running test's log
 * through one file-wide pointer that the fixture sets and clears. The log has no lock, so
 * callbacks must run only on the thread that drains.
 */
#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace korvan::platform {
namespace {

std::vector<int>* seen = nullptr;

void record(void* data) {
  seen->push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

// The number travels in the pointer value itself, so nothing is allocated and the pointer must not
// be dereferenced.
void* as_data(int n) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(n)); }

// Posts one more message each time it runs.
void repost(void* data) {
  record(data);
  // Posts record, not repost, so the chain ends after one step: 1 is logged now and 101 later.
  post_message(record, as_data(static_cast<int>(reinterpret_cast<std::intptr_t>(data)) + 100));
}

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    discard_messages();
    seen = &log_;
  }
  void TearDown() override {
    // Must come before the pointer is cleared, or a leftover message could make record write
    // through null.
    discard_messages();
    seen = nullptr;
  }
  std::vector<int> log_;
};

TEST_F(MessageQueueTest, RunsEachMessageOnceInPostOrder) {
  EXPECT_EQ(dispatch_messages(), 0);
  EXPECT_FALSE(messages_waiting());
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(post_message(record, as_data(n)));
  EXPECT_TRUE(messages_waiting());
  EXPECT_EQ(dispatch_messages(), 4);
  EXPECT_EQ(dispatch_messages(), 0);
  EXPECT_EQ(log_, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MessageQueueTest, MessagesPostedWhileDrainingWaitForTheNextDrain) {
  post_message(repost, as_data(1));
  post_message(record, as_data(2));
  EXPECT_EQ(dispatch_messages(), 2);
  EXPECT_EQ(log_, (std::vector<int>{1, 2}));
  EXPECT_EQ(dispatch_messages(), 1);
  EXPECT_EQ(log_, (std::vector<int>{1, 2, 101}));
}

TEST_F(MessageQueueTest, DiscardDropsWithoutRunning) {
  post_message(record, as_data(1));
  discard_messages();
  EXPECT_EQ(dispatch_messages(), 0);
  EXPECT_TRUE(log_.empty());
}

// Several threads post while the engine's thread drains: every message arrives exactly once and
// each thread's messages keep their order.
TEST_F(MessageQueueTest, PostsFromManyThreadsArriveOnceAndInOrder) {
  constexpr int kThreads = 4;
  constexpr int kEach = 2000;
  std::atomic<int> running{kThreads};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([t, &running] {
      // Numbers are unique across threads: thread 2 posts 4000 to 5999, so 4003 / 2000 gives
      // thread 2 and 4003 % 2000 its message 3.
      for (int i = 0; i < kEach; ++i) post_message(record, as_data(t * kEach + i));
      running.fetch_sub(1);
    });
  }
  while (running.load() > 0) dispatch_messages();
  for (std::thread& poster : posters) poster.join();
  // The last posts may land after the loop's final drain, so one more is needed.
  dispatch_messages();
  ASSERT_EQ(log_.size(), static_cast<std::size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (int n : log_) {
    int t = n / kEach;
    EXPECT_EQ(n % kEach, next[t]) << "thread " << t;
    next[t] = n % kEach + 1;
  }
}

}  // namespace
}  // namespace korvan::platform
