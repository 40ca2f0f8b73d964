/*
 * Keeps one shared state: a doubly linked list of active chunks, with current at its end, and a
 * stack of spare ones. heap_init must set the block size before heap_alloc can succeed; when the
 * current chunk is too full, heap_alloc links another behind it. heap_free reaches the chunk
 * through the header in front of the object and acts on it only when its last live object goes.
 * The state queries find an object by comparing its address with the block ranges.
 */
#include "tessel/core/heap.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "tessel/io/error.h"

namespace korvan {
namespace {

struct Chunk {
  Chunk* prev;
  std::size_t used;  // bytes taken from the end of the block
  int live;          // objects not yet freed
  std::uint8_t* block;
  Chunk* next;
};

struct ChunkHeader {
  Chunk* chunk;
};
static_assert(sizeof(ChunkHeader) == 8 || sizeof(ChunkHeader) == 4);

constexpr std::size_t kAlign = 8;

// A negative alloc_limit means no limit, and 0 refuses every allocation.
struct HeapState {
  std::size_t chunk_size = 0;
  Chunk* first = nullptr;
  Chunk* current = nullptr;
  Chunk* cache[kHeapCacheLimit] = {};
  int cached = 0;
  long alloc_limit = -1;
};

HeapState heap_state;

HeapState& heap() { return heap_state; }

void release_chunk(Chunk* c) {
  std::free(c->block);
  delete c;
}

// A fresh or cached chunk, unlinked and empty; null when the general heap fails.
Chunk* obtain_chunk() {
  HeapState& h = heap();
  Chunk* c = nullptr;
  if (h.cached > 0) {
    // The block is reused as it is, so chunk_size must not change while chunks wait in the cache.
    c = h.cache[--h.cached];
  } else {
    c = new (std::nothrow) Chunk{};
    if (c == nullptr) return nullptr;
    c->block = static_cast<std::uint8_t*>(std::malloc(h.chunk_size));
    if (c->block == nullptr) {
      delete c;
      return nullptr;
    }
  }
  c->prev = c->next = nullptr;
  c->used = 0;
  c->live = 0;
  return c;
}

bool contains(const Chunk* c, const void* p, std::size_t size) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  return b >= c->block && b < c->block + size;
}

// Leaves h.current alone, so the current chunk must not be passed here.
void unlink_chunk(Chunk* c) {
  HeapState& h = heap();
  if (c->prev) c->prev->next = c->next;
  if (c->next) c->next->prev = c->prev;
  if (h.first == c) h.first = c->next;
}

void release_chunks(Chunk* first) {
  for (Chunk* c = first; c != nullptr;) {
    Chunk* next = c->next;
    release_chunk(c);
    c = next;
  }
}

}  // namespace

int heap_error(int code) {
  switch (static_cast<HeapError>(code)) {
    case HeapError::init:
      return report_error("HEAP", "Tessel heap can not be initialized");
    case HeapError::no_memory:
      return report_error("HEAP", "Tessel heap can not get memory");
  }
  return report_error("HEAP", "Tessel heap unknown error %d", code);
}

int heap_init(std::size_t chunk_size) {
  HeapState& h = heap();
  h.chunk_size = chunk_size;
  Chunk* c = obtain_chunk();
  if (c == nullptr) return heap_error(static_cast<int>(HeapError::init));
  h.first = h.current = c;
  return 1;
}

// Every object handed out before becomes invalid. Cached chunks survive, so the new first chunk
// may come from there. After a shutdown the size is 0 and the default applies.
void heap_reset() {
  HeapState& h = heap();
  release_chunks(h.first);
  h.first = h.current = nullptr;
  heap_init(h.chunk_size != 0 ? h.chunk_size : kHeapChunkSize);
}

void heap_shutdown() {
  HeapState& h = heap();
  release_chunks(h.first);
  for (int i = 0; i < h.cached; ++i) release_chunk(h.cache[i]);
  h = HeapState{};
}

void* heap_alloc(std::size_t n) {
  HeapState& h = heap();
  // Adds the header and rounds up to a multiple of 8: with an 8-byte header, n = 20 takes 32
  // bytes.
  const std::size_t size = (n + sizeof(ChunkHeader) + kAlign - 1) / kAlign * kAlign;
  if (h.alloc_limit == 0 || h.current == nullptr || size > h.chunk_size) {
    heap_error(static_cast<int>(HeapError::no_memory));
    return nullptr;
  }
  Chunk* c = h.current;
  // The space left in the old chunk stays unused: with 4080 of 4096 bytes taken, a 32-byte request
  // moves on.
  if (c->used + size > h.chunk_size) {
    Chunk* fresh = obtain_chunk();
    if (fresh == nullptr) {
      heap_error(static_cast<int>(HeapError::no_memory));
      return nullptr;
    }
    fresh->prev = c;
    c->next = fresh;
    h.current = c = fresh;
  }
  if (h.alloc_limit > 0) --h.alloc_limit;
  // Raised first, since the new piece starts used bytes below the block's end; the first 32 bytes
  // of a 4096-byte block start at offset 4064.
  c->used += size;
  auto* header = reinterpret_cast<ChunkHeader*>(c->block + h.chunk_size - c->used);
  header->chunk = c;
  ++c->live;
  return header + 1;
}

void heap_free(void* object) {
  HeapState& h = heap();
  Chunk* c = (static_cast<ChunkHeader*>(object) - 1)->chunk;
  if (--c->live > 0) return;
  if (c == h.current) {
    // An emptied current chunk stays in place and is refilled from its end.
    c->used = 0;
    return;
  }
  unlink_chunk(c);
  if (h.cached < kHeapCacheLimit) {
    h.cache[h.cached++] = c;
  } else {
    release_chunk(c);
  }
}

void free_tessel_object(void* object) { heap_free(object); }

int object_chunk_state(const void* object) {
  const HeapState& h = heap();
  for (const Chunk* c = h.first; c != nullptr; c = c->next) {
    if (contains(c, object, h.chunk_size)) return 0;
  }
  for (int i = 0; i < h.cached; ++i) {
    if (contains(h.cache[i], object, h.chunk_size)) return -2;
  }
  return -1;
}

// record_size must not be 0. With 4096-byte chunks and size 40, an object 72 bytes from the end of
// the second chunk gets 72 / 40 + 1 * 102 = 103. Unlinking an earlier chunk shifts the numbers of
// later ones.
int object_number(const void* object, std::size_t record_size) {
  const HeapState& h = heap();
  int k = 0;
  for (const Chunk* c = h.first; c != nullptr; c = c->next, ++k) {
    if (!contains(c, object, h.chunk_size)) continue;
    const auto from_end = c->block + h.chunk_size - static_cast<const std::uint8_t*>(object);
    return static_cast<int>(from_end / static_cast<long>(record_size) +
                            k * static_cast<long>(h.chunk_size / record_size));
  }
  return object_chunk_state(object);
}

void heap_set_alloc_limit(long n) { heap().alloc_limit = n; }

int heap_active_chunks() {
  int n = 0;
  for (const Chunk* c = heap().first; c != nullptr; c = c->next) ++n;
  return n;
}

int heap_cached_chunks() { return heap().cached; }

}  // namespace korvan
