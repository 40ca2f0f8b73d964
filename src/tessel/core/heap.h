// The tessel heap: every sync mark and token, carved from 4096-byte chunks.
//
// An allocation bumps the used count of the current chunk (blocks are carved downwards from the
// chunk's end); a free only counts the chunk's live objects down. An emptied chunk that is not
// current waits in a cache of up to 10 chunks for reuse, else goes back to the general heap. The
// whole heap is dropped at once by heap_reset. Every object is preceded by a header holding its
// chunk, so objects are 8-aligned. Single-threaded.
#pragma once

#include <cstddef>

namespace korvan {

inline constexpr std::size_t kHeapChunkSize = 4096;
inline constexpr int kHeapCacheLimit = 10;

// 1, or 0 ("Tessel heap can not be initialized") when no first chunk can be obtained.
int heap_init(std::size_t chunk_size);
// Frees every active chunk and starts again with one.
void heap_reset();
// n bytes (not cleared), or null ("Tessel heap can not get memory").
void* heap_alloc(std::size_t n);
void heap_free(void* object);
void free_tessel_object(void* object);

// Where an object's chunk is: 0 active, -1 in neither list, -2 in the cache.
int object_chunk_state(const void* object);
// The position-derived number of an object (the chunk index times the objects per chunk plus
// the object's place from the chunk's end), or -1 / -2 as for object_chunk_state.
int object_number(const void* object, std::size_t record_size);

// Reports a heap failure by number (HeapError; any other number is "unknown"). Returns 0.
enum class HeapError { init = 1, no_memory = 2 };
int heap_error(int code);

// Test support: after n more successful allocations every allocation fails (n < 0: never).
void heap_set_alloc_limit(long n);
int heap_active_chunks();
int heap_cached_chunks();
// Frees everything, the cache included, and forgets the chunk size.
void heap_shutdown();

}  // namespace korvan
