/*
 * Builds a lookup key from stream tokens and finds it by binary search in a loaded blob. Word sets
 * are searched by byte position, dictionaries through their offset table, and both order keys by
 * key_compare. Key reads run on until a 0 byte, so a blob must first pass the matching soundness
 * check; its keys must also be sorted in that same byte order, which the checks do not test.
 */
#include "dict/dict_search.h"

#include <cstring>

#include "tessel/io/error.h"

namespace korvan {
namespace {

std::uint32_t offset_at(const std::uint8_t* offsets, std::uint32_t i) {
  return offsets[2 * i] | (static_cast<std::uint32_t>(offsets[2 * i + 1]) << 8);
}

// Where the key that position at lies in starts: after the last 0 at or before it.
std::int64_t key_start(const std::uint8_t* blob, std::int64_t at) {
  while (at >= 0 && blob[at] != 0) --at;
  return at + 1;
}

}  // namespace

int collect_key(SyncMark* left, SyncMark* right, Stream s, std::uint8_t* buffer, int capacity,
                int width) {
  if (!is_defined(left, s) || !is_defined(right, s)) {
    return report_error("DICT", "A 'find' statement pointer is not defined in the find stream");
  }
  const SyncMark* end = tessel_state().right;
  // steps counts empty marks as well as tokens, so at most capacity bytes are written; buffer
  // needs one more for the closing 0.
  int limit = capacity / width;
  int length = 0;
  SyncMark* at = left;
  for (int steps = 0; at != end && at != right && steps < limit; ++steps) {
    Link next = right_link(at, s);
    if (Token* t = next.token()) {
      std::memcpy(buffer + length, token_data(t) + stream_descriptor(s).fields[0].offset, width);
      length += width;
      at = t->right;
    } else if (next.is_mark()) {
      at = next.mark();
    } else {
      break;
    }
  }
  buffer[length] = 0;
  return 1;
}

int key_compare(const std::uint8_t* search, const std::uint8_t* stored) {
  for (;; ++search, ++stored) {
    // A key sorts before its own extensions: "cat" against a stored "cats" gives -1, "cats"
    // against "cat" gives 1.
    if (*stored == 0) return *search == 0 ? 0 : 1;
    if (*search < *stored) return -1;  // also when the search key ends first
    if (*search > *stored) return 1;
  }
}

int search_key_blob(const std::uint8_t* blob, std::uint32_t bytes, const std::uint8_t* key) {
  std::int64_t lo = 0;
  std::int64_t hi = static_cast<std::int64_t>(bytes) - 1;
  std::int64_t previous = -1;
  while (lo <= hi) {
    std::int64_t start = key_start(blob, lo + (hi - lo) / 2);
    // A midpoint on a 0 yields the key after it. With the bytes 0, b, 0, a search for "a" compares
    // with "b", sets hi to 0 and gets the start of "b" again; the test on previous then ends the
    // search.
    if (start >= bytes || start == previous) return 0;
    previous = start;
    int c = key_compare(key, blob + start);
    if (c == 0) return 1;
    if (c < 0) {
      hi = start - 1;
    } else {
      lo = start +
           static_cast<std::int64_t>(std::strlen(reinterpret_cast<const char*>(blob + start))) + 1;
    }
  }
  return 0;
}

int search_entry_table(const std::uint8_t* offsets, const std::uint8_t* keys, std::uint32_t count,
                       const std::uint8_t* key, const std::uint8_t** value) {
  std::int64_t lo = 0;
  std::int64_t hi = static_cast<std::int64_t>(count) - 1;
  while (lo <= hi) {
    std::int64_t mid = lo + (hi - lo) / 2;
    const std::uint8_t* stored = keys + offset_at(offsets, static_cast<std::uint32_t>(mid));
    int c = key_compare(key, stored);
    if (c == 0) {
      *value = stored + std::strlen(reinterpret_cast<const char*>(stored)) + 1;
      return 1;
    }
    if (c < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return 0;
}

bool key_blob_is_sound(const std::uint8_t* blob, std::uint32_t bytes) {
  // The last 0 is enough to stop a key read inside the blob.
  return bytes == 0 || blob[bytes - 1] == 0;
}

bool entry_table_is_sound(const std::uint8_t* blob, std::uint32_t bytes, std::uint32_t count) {
  // Widened to 64 bits so that doubling a large count cannot wrap.
  if (bytes < 2 * static_cast<std::uint64_t>(count)) return false;
  const std::uint8_t* keys = blob + 2 * count;
  std::uint32_t key_bytes = bytes - 2 * count;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t at = offset_at(blob, i);
    if (at >= key_bytes) return false;
    const void* zero = std::memchr(keys + at, 0, key_bytes - at);
    if (zero == nullptr) return false;
    std::uint32_t end = static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(zero) - keys);
    // end is the place of the key's 0: "ab" at offset 0 has end 2 and needs 2 + 1 + 4 = 7 key
    // bytes.
    if (end + 1 + 4 > key_bytes) return false;  // the entry after the key's 0
  }
  return true;
}

}  // namespace korvan
