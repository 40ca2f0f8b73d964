#include <vector>

#include "fixture.h"

namespace korvan::testing {
namespace {

using Memory = TesselTest;

TEST_F(Memory, ResetNumbersTheEndMarksOneAndTwo) {
  put_int(Stream::word, L(), R(), 1);
  mark_before(Stream::word, R());
  ASSERT_TRUE(tessel_reset(true));
  EXPECT_EQ(sync_number(L()), 1);
  EXPECT_EQ(sync_number(R()), 2);
  EXPECT_EQ(heap_active_chunks(), 1);
}

TEST_F(Memory, EmptiedChunksAreCachedUpToTen) {
  // Each block fills most of a chunk, so every allocation takes a chunk of its own.
  std::vector<void*> blocks;
  blocks.reserve(12);
  for (int i = 0; i < 12; ++i) blocks.push_back(heap_alloc(3000));
  EXPECT_EQ(heap_active_chunks(), 13);
  for (int i = 0; i < 11; ++i) heap_free(blocks[i]);
  EXPECT_EQ(heap_cached_chunks(), 10);  // the eleventh went back to the general heap
  EXPECT_EQ(heap_active_chunks(), 2);
  EXPECT_EQ(object_chunk_state(blocks[0]), -2);
  void* again = heap_alloc(3000);  // comes from the cache
  EXPECT_EQ(heap_cached_chunks(), 9);
  EXPECT_EQ(object_chunk_state(again), 0);
}

TEST_F(Memory, FreedMarkNumbersAreReusedAndStable) {
  SyncMark* a = mark_before(Stream::word, R());
  SyncMark* b = mark_before(Stream::word, R());
  SyncMark* c = mark_before(Stream::word, R());
  EXPECT_EQ(sync_number(a), 3);
  EXPECT_EQ(sync_number(c), 5);
  vdelete_range(Stream::word, L(), b);  // frees a
  EXPECT_EQ(sync_number(b), 4);
  EXPECT_EQ(sync_number(mark_before(Stream::word, R())), 3);
  EXPECT_EQ(sync_number(c), 5);
}

TEST_F(Memory, NumbersOfMarksOutsideTheActiveChunks) {
  // Enough marks to fill several chunks; freeing them all empties the chunks behind the first.
  std::vector<SyncMark*> marks;
  marks.reserve(40);
  for (int i = 0; i < 40; ++i) marks.push_back(mark_before(Stream::word, R()));
  SyncMark* cached = marks[10];
  ASSERT_TRUE(vdelete_range(Stream::word, L(), R()));
  ASSERT_GT(heap_cached_chunks(), 0);
  EXPECT_EQ(sync_number(cached), -2);  // its memory waits in the cache, so reading is safe
  EXPECT_EQ(reports().back(), "ABSOLUTE-SYNC: Error accessing sync - not active");
  int local = 0;
  EXPECT_EQ(sync_number(reinterpret_cast<SyncMark*>(&local)), -1);
  EXPECT_EQ(reports().back(), "ABSOLUTE-SYNC: Error accessing sync - can not find it");
  EXPECT_EQ(sync_number(nullptr), 0xFFFF);
}

TEST_F(Memory, ErrorNumbers) {
  EXPECT_EQ(stack_error(3), 0);
  EXPECT_EQ(stack_error(9), 0);
  EXPECT_EQ(heap_error(7), 0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"STACK: Tessel stack Overflow",
                                                 "STACK: Tessel stack unknown error 9",
                                                 "HEAP: Tessel heap unknown error 7"}));
}

TEST_F(Memory, AllocationLimitMakesTheHeapFail) {
  heap_set_alloc_limit(1);
  EXPECT_NE(heap_alloc(16), nullptr);
  EXPECT_EQ(heap_alloc(16), nullptr);
  EXPECT_EQ(reports().back(), "HEAP: Tessel heap can not get memory");
  EXPECT_EQ(heap_alloc(kHeapChunkSize + 1), nullptr);
}

// Pushes entries of `bytes` (header included) until the free count reaches `left`.
void fill_stack_to(std::size_t left, std::size_t bytes) {
  while (stack_free_bytes() > left + bytes) stack_push(StackTag::choice_point, bytes - 8);
  stack_push(StackTag::choice_point, stack_free_bytes() - left - 8);
}

TEST_F(Memory, OverflowIsReportedAtTheReserve) {
  fill_stack_to(1032, 64);
  EXPECT_EQ(stack_free_bytes(), 1032u);
  EXPECT_TRUE(reports().empty());
  EXPECT_NE(stack_push(StackTag::retry_point, 0), nullptr);  // 8 bytes: 1024 left
  EXPECT_EQ(stack_free_bytes(), 1024u);
  EXPECT_EQ(reports(), std::vector<std::string>{"STACK: Tessel stack Overflow"});
}

TEST_F(Memory, PushesAfterOverflowStayInsideTheBlock) {
  fill_stack_to(1024, 64);
  int refused = 0;
  for (int i = 0; i < 200; ++i) {
    auto* p = static_cast<std::uint8_t*>(stack_push(StackTag::undo_record, 40));
    if (p == nullptr) {
      ++refused;
      continue;
    }
    std::memset(p, 0xAB, 40);  // the sanitizers catch a write outside the block
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(stack_free_bytes(), 48u);
}

TEST_F(Memory, PopCutAndUnderflow) {
  StackEntry* bottom = stack_top();
  const std::size_t initial = stack_free_bytes();
  EXPECT_EQ(stack_is_empty(), 1);
  EXPECT_EQ(stack_pop(), nullptr);
  EXPECT_EQ(reports().back(), "STACK: Tessel stack Underflow");
  EXPECT_EQ(stack_top(), bottom);

  stack_push(StackTag::frame, 20);
  set_current_frame_entry(stack_top());
  stack_push(StackTag::choice_point, 6);
  stack_push(StackTag::cursor_save, 8);
  EXPECT_EQ(stack_pop()->tag, StackTag::cursor_save);
  stack_cut();  // the barrier is the bottom entry: back to the frame
  EXPECT_EQ(stack_top()->tag, StackTag::frame);
  stack_push(StackTag::barrier_save, 6);
  set_cut_barrier(stack_top());
  stack_push(StackTag::not_start, 2);
  stack_cut();
  EXPECT_EQ(stack_top()->tag, StackTag::barrier_save);
  set_stack_top(bottom);
  EXPECT_EQ(stack_free_bytes(), initial);
}

}  // namespace
}  // namespace korvan::testing
