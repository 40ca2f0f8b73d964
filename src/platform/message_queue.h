// The engine's message queue: the one place where other threads and timers reach the engine.
//
// Any thread may post a message (a callback and its data). Only the engine's thread drains the
// queue, running each callback there in the order the messages were posted. The engine drains it
// before every synthesized frame and after every input character, so draining an empty queue is a
// single relaxed atomic load: no lock and no system call.
//
// The host's own message loop calls dispatch_messages between processing calls; inside a
// processing call the run time drains it itself.
#pragma once

namespace korvan::platform {

using MessageCallback = void (*)(void* data);

// Queues callback(data) for the engine's thread. Safe from any thread. Returns false only when
// memory for the message cannot be had (the message is then lost).
bool post_message(MessageCallback callback, void* data);

// Runs every message that was waiting when it was called, oldest first; messages posted by those
// callbacks wait for the next drain. Engine thread only; a callback may drain again. Returns the
// number of messages run.
int dispatch_messages();

// True when a message is waiting. Any thread; the answer may be stale at once.
bool messages_waiting();

// Drops every waiting message without running it (for tests that start afresh).
void discard_messages();

}  // namespace korvan::platform
