// The searches behind the dictionary lookups: building a key from the tessel, comparing keys,
// and the binary searches of the two kinds of blob. Keys are byte strings ended by a 0 byte,
// ordered byte by byte as numbers, a key that is a prefix of another first.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

// Room for a key of 254 elements of one byte and its 0.
inline constexpr int kKeyCapacity = 254;
inline constexpr int kKeyBuffer = 256;

// Appends the field-0 values (width bytes each) of the tokens of s from left towards right and
// ends them with a 0 byte: at most capacity / width steps, an empty mark passed using up a step
// too, and never past the tessel's right end. 1, or 0 after a report when a mark is not
// defined in s. buffer holds capacity + 1 bytes.
int collect_key(SyncMark* left, SyncMark* right, Stream s, std::uint8_t* buffer, int capacity,
                int width);

// -1, 0 or 1 as the search key sorts before, equal to or after the stored key.
int key_compare(const std::uint8_t* search, const std::uint8_t* stored);

// Whether a word-set blob of bytes bytes holds key. Binary search over byte positions: the
// candidate at a position is the key that position lies in.
int search_key_blob(const std::uint8_t* blob, std::uint32_t bytes, const std::uint8_t* key);

// Whether the translation table holds key; *value then points to the key's four-byte entry.
int search_entry_table(const std::uint8_t* offsets, const std::uint8_t* keys, std::uint32_t count,
                       const std::uint8_t* key, const std::uint8_t** value);

// Whether the searches can stay inside a blob read from the file: a word-set blob ends with a
// key's 0, and every offset of a translation blob starts a key that ends, with its entry, inside
// the key area.
bool key_blob_is_sound(const std::uint8_t* blob, std::uint32_t bytes);
bool entry_table_is_sound(const std::uint8_t* blob, std::uint32_t bytes, std::uint32_t count);

}  // namespace korvan
