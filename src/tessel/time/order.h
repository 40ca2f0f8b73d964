// The order of two sync marks.
//
// In spine mode the spine is the global order: a mark precedes another when it is met walking
// the spine leftwards from the other. Order questions are frequent (projection, durations,
// comparing places), so the answers for the 50 most recent pairs are kept, and a pair asked for
// often (more than 12 hits) is not replaced while a less used slot exists. Any change of the
// spine invalidates the cache as a whole: it remembers the spine's change counter it was filled
// under and clears itself when the counter has moved.
//
// Without the spine, or for nonsequential marks, the order is read from the streams: in the
// highest-numbered stream defining both marks, A precedes B when it is met walking leftwards
// from B; when no stream defines both, the walk starts at B's nearest neighbour in the
// lowest-numbered stream defining A. Nothing is cached then.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"

namespace korvan {

inline constexpr int kOrderCacheSlots = 50;
inline constexpr int kOrderCacheKeepHits = 12;  // a slot with more hits is not replaced

struct OrderCacheSlot {
  const SyncMark* first = nullptr;
  const SyncMark* second = nullptr;
  std::int16_t result = 0;
  std::int16_t hits = 0;
};

struct OrderCache {
  OrderCacheSlot slots[kOrderCacheSlots];
  int next = 0;
  std::uint16_t generation = 0;  // the spine change counter the slots belong to
};

// The engine's one order cache.
OrderCache& order_cache();
void reset_order_cache();

// 1 when a lies strictly before b, else 0 (also for a = b).
int sync_precedes(SyncMark* a, SyncMark* b);
// sync_precedes(b, a).
int sync_follows(SyncMark* a, SyncMark* b);

}  // namespace korvan
