#include "tessel/time/order.h"

#include "tessel/core/access.h"
#include "tessel/core/edit.h"
#include "time_fixture.h"

namespace korvan::testing {
namespace {

class OrderTest : public TimeTest {};

TEST_F(OrderTest, StreamsGiveTheOrderWithoutTheSpine) {
  build("Ms: @1 10 @2 20 @3 | phone: @1 t @4 k @3 | word: @2 7 @3");
  EXPECT_EQ(sync_precedes(mark(1), mark(1)), 0);
  EXPECT_EQ(sync_precedes(mark(1), mark(3)), 1);
  EXPECT_EQ(sync_precedes(mark(3), mark(1)), 0);
  EXPECT_EQ(sync_follows(mark(3), mark(1)), 1);
  // No stream defines both 2 and 4: the walk starts at 4's neighbour in Ms.
  EXPECT_EQ(sync_precedes(mark(2), mark(4)), 0);
  EXPECT_EQ(sync_precedes(mark(1), mark(4)), 1);
}

class SpineOrderTest : public TimeTest {
 protected:
  void SetUp() override {
    TimeTest::SetUp();
    reset_tessel_runtime();
    ASSERT_TRUE(set_spine_mode());
    build("Ms: @1 10 @2 20 @3 30 @4");
  }
  void TearDown() override {
    tessel_state().spine_mode = false;
    TimeTest::TearDown();
  }
  int hits(SyncMark* a, SyncMark* b) const {
    for (const OrderCacheSlot& s : order_cache().slots) {
      if (s.first == a && s.second == b) return s.hits;
    }
    return 0;
  }
};

TEST_F(SpineOrderTest, AnswersAreCachedUntilTheSpineChanges) {
  EXPECT_EQ(sync_precedes(mark(1), mark(4)), 1);
  EXPECT_EQ(sync_precedes(mark(1), mark(4)), 1);
  EXPECT_EQ(hits(mark(1), mark(4)), 2);
  EXPECT_EQ(sync_precedes(mark(4), mark(2)), 0);
  new_sync_beside(Stream::Ms, mark(3), true);
  EXPECT_EQ(sync_precedes(mark(4), mark(2)), 0);
  EXPECT_EQ(hits(mark(1), mark(4)), 0);
  EXPECT_EQ(hits(mark(4), mark(2)), 1);
}

// Each new mark goes straight after mark 2, between it and the last one made, so the room
// between two neighbours runs out many times over and the spine is renumbered under the marks.
TEST_F(SpineOrderTest, MarksCrowdedIntoOneGapKeepTheirOrder) {
  std::vector<SyncMark*> made;
  for (int i = 0; i < 100; ++i) made.push_back(new_sync_beside(Stream::Ms, mark(2), false));
  std::vector<SyncMark*> order = {mark(1), mark(2)};
  order.insert(order.end(), made.rbegin(), made.rend());
  order.insert(order.end(), {mark(3), mark(4)});
  for (std::size_t i = 0; i < order.size(); i += 7) {
    for (std::size_t j = 0; j < order.size(); j += 5) {
      EXPECT_EQ(sync_precedes(order[i], order[j]), i < j ? 1 : 0) << i << " " << j;
    }
  }
}

TEST_F(SpineOrderTest, OftenAskedPairsOutliveTheOthers) {
  for (int i = 0; i < 13; ++i) sync_precedes(mark(1), mark(2));
  // Fifty more pairs: every other slot is taken over, the frequent pair stays.
  std::vector<SyncMark*> extra;
  for (int i = 0; i < 50; ++i) extra.push_back(new_sync_beside(Stream::Ms, mark(4), false));
  sync_precedes(mark(1), mark(2));  // the spine changed: the cache starts afresh
  for (int i = 0; i < 13; ++i) sync_precedes(mark(1), mark(2));
  for (SyncMark* m : extra) EXPECT_EQ(sync_precedes(mark(3), m), 1);
  EXPECT_EQ(hits(mark(1), mark(2)), 14);
  EXPECT_EQ(hits(mark(3), extra.front()), 0);
  EXPECT_EQ(hits(mark(3), extra.back()), 1);
}

}  // namespace
}  // namespace korvan::testing
