#include "tessel/time/order.h"

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"

namespace korvan {
namespace {

OrderCache the_order_cache;

// The slot that {a, b} takes on a miss: the one after the last used, passing over slots whose
// pairs are asked for often, unless every slot is such a one.
int claim_slot(OrderCache& cache, const SyncMark* a, const SyncMark* b) {
  const int start = (cache.next + 1) % kOrderCacheSlots;
  int slot = start;
  while (cache.slots[slot].hits > kOrderCacheKeepHits) {
    slot = (slot + 1) % kOrderCacheSlots;
    if (slot == start) break;
  }
  cache.slots[slot] = {a, b, 0, 1};
  cache.next = slot;
  return slot;
}

// Two marks on the spine compare by their place numbers. Otherwise the spine is walked out
// from b both ways at once, so the answer costs the distance between the two marks rather than
// b's distance from the spine's end.
int spine_precedes(const SyncMark* a, const SyncMark* b) {
  if (on_spine(a) && on_spine(b)) return a->spine_place < b->spine_place ? 1 : 0;
  const SyncMark* left = b->spine_left;
  const SyncMark* right = b->spine_right;
  while (left != nullptr || right != nullptr) {
    if (left != nullptr) {
      if (left == a) return 1;
      left = left->spine_left;
    }
    if (right != nullptr) {
      if (right == a) return 0;
      right = right->spine_right;
    }
  }
  return 0;
}

int cached_precedes(SyncMark* a, SyncMark* b) {
  OrderCache& cache = order_cache();
  int slot = 0;
  if (cache.generation != tessel_state().spine_changes) {
    reset_order_cache();
    cache.slots[0] = {a, b, 0, 1};
    cache.generation = tessel_state().spine_changes;
  } else {
    for (OrderCacheSlot& s : cache.slots) {
      if (s.first == a && s.second == b) {
        ++s.hits;
        return s.result;
      }
    }
    slot = claim_slot(cache, a, b);
  }
  const int result = spine_precedes(a, b);
  cache.slots[slot].result = static_cast<std::int16_t>(result);
  return result;
}

// Walks leftwards in s from the element start; 1 when a is met.
int stream_walk_meets(Link start, const SyncMark* a, Stream s) {
  for (Link at = start; !at.is_null();) {
    if (SyncMark* m = at.mark()) {
      if (m == a) return 1;
      at = left_link(m, s);
    } else {
      at = at.token()->left;
    }
  }
  return 0;
}

int stream_precedes(SyncMark* a, SyncMark* b) {
  for (int i = kStreamCount - 1; i >= 0; --i) {
    const Stream s = stream_at(i);
    if (is_defined(a, s) && is_defined(b, s)) return stream_walk_meets(prev_sync(b, s), a, s);
  }
  for (int i = 0; i < kStreamCount; ++i) {
    const Stream s = stream_at(i);
    if (is_defined(a, s)) return stream_walk_meets(sync_neighbour(Side::left, true, b, s), a, s);
  }
  return 0;
}

}  // namespace

OrderCache& order_cache() { return the_order_cache; }

void reset_order_cache() { the_order_cache = OrderCache{}; }

int sync_precedes(SyncMark* a, SyncMark* b) {
  if (a == b || !a || !b) return 0;
  if (tessel_state().spine_mode && !is_nonsequential(a) && !is_nonsequential(b)) {
    return cached_precedes(a, b);
  }
  return stream_precedes(a, b);
}

int sync_follows(SyncMark* a, SyncMark* b) { return sync_precedes(b, a); }

}  // namespace korvan
