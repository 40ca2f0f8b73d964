// The queue is a lock-free stack of posted messages. A poster pushes its message with a
// compare-and-swap on the head; the engine's thread takes the whole stack with one exchange and
// reverses it, which gives the messages in the order they were posted. Since the consumer never
// pops single messages, no node can come back to the head while a poster looks at it (no ABA).
#include "platform/message_queue.h"

#include <atomic>
#include <new>

namespace korvan::platform {
namespace {

struct Message {
  MessageCallback callback;
  void* data;
  Message* next;
};

// Has no destructor: a timer thread may still post while the process ends.
struct MessageQueue {
  std::atomic<Message*> head{nullptr};
};

constinit MessageQueue the_queue;

MessageQueue& queue() { return the_queue; }

Message* take_in_post_order() {
  Message* newest = queue().head.exchange(nullptr, std::memory_order_acquire);
  Message* oldest = nullptr;
  while (newest != nullptr) {
    Message* next = newest->next;
    newest->next = oldest;
    oldest = newest;
    newest = next;
  }
  return oldest;
}

}  // namespace

bool post_message(MessageCallback callback, void* data) {
  auto* message = new (std::nothrow) Message{callback, data, nullptr};
  if (message == nullptr) return false;
  Message* head = queue().head.load(std::memory_order_relaxed);
  do {
    message->next = head;
  } while (!queue().head.compare_exchange_weak(head, message, std::memory_order_release,
                                               std::memory_order_relaxed));
  return true;
}

int dispatch_messages() {
  if (queue().head.load(std::memory_order_relaxed) == nullptr) return 0;
  int count = 0;
  for (Message* message = take_in_post_order(); message != nullptr; ++count) {
    Message* next = message->next;
    MessageCallback callback = message->callback;
    void* data = message->data;
    delete message;
    if (callback != nullptr) callback(data);
    message = next;
  }
  return count;
}

bool messages_waiting() { return queue().head.load(std::memory_order_relaxed) != nullptr; }

void discard_messages() {
  for (Message* message = take_in_post_order(); message != nullptr;) {
    Message* next = message->next;
    delete message;
    message = next;
  }
}

}  // namespace korvan::platform
