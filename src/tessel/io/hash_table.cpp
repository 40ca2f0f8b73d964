/*
 * Turns a key into a bucket number and keeps the nodes of each bucket in a singly linked chain.
 * Lookup, removal and rekeying share one search, which yields the link pointing to a node instead
 * of the node itself, so a node can be unhooked without knowing its predecessor. Integer and
 * string keys share the node type but not the bucket function, so a table must be used with one
 * family of calls throughout. An iterator holds a bare node pointer, so its node must not be
 * removed before the next step.
 */
#include "tessel/io/hash_table.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace korvan {
namespace {

// The search leaves at 32767 at the latest, without testing it, since a further step of 2 would
// not fit in 16 bits.
constexpr std::int16_t kLargestPrimeCandidate = 32766;

// Tries odd numbers only: 200 becomes 201, then the steps pass 203, 205, 207 and 209 and end at
// the prime 211.
std::int16_t first_odd_prime_from(std::int16_t n) {
  if (n % 2 == 0) ++n;
  while (n < kLargestPrimeCandidate && is_prime(n) == 0) n += 2;
  return n;
}

// The link that points to the newest node matching the key, or to the chain's end.
template <typename Matches>
HashNode** find_link(HashNode** link, Matches matches) {
  while (*link != nullptr && !matches(**link)) link = &(*link)->next;
  return link;
}

HashNode** int_link(const HashTable* table, std::int16_t key) {
  return find_link(&table->buckets[hash_bucket_int(table, key)],
                   [key](const HashNode& node) { return node.int_key == key; });
}

HashNode** str_link(const HashTable* table, const char* key) {
  return find_link(&table->buckets[hash_bucket_str(table, key)],
                   [key](const HashNode& node) { return std::strcmp(node.str_key, key) == 0; });
}

// Links the node only once it has been allocated, so a failure leaves the chain as it was.
int insert(HashTable* table, std::int16_t bucket, std::int16_t int_key, const char* str_key,
           void* value) {
  auto* node = new (std::nothrow) HashNode{int_key, str_key, table->buckets[bucket], value};
  if (node == nullptr) return 0;
  table->buckets[bucket] = node;
  return 1;
}

// Moves the node behind link to the head of bucket.
void move_to_head(HashTable* table, HashNode** link, std::int16_t bucket) {
  HashNode* node = *link;
  *link = node->next;
  node->next = table->buckets[bucket];
  table->buckets[bucket] = node;
}

}  // namespace

std::int16_t hash_bucket_int(const HashTable* table, std::int16_t key) {
  // The unsigned view keeps the bucket from being negative, and bits 10 to 13 are folded onto bits
  // 0 to 3. Key -1 becomes 65535, is mixed to 65520 and lands in bucket 110 of 211.
  auto k = static_cast<std::uint16_t>(key);
  return static_cast<std::int16_t>((k ^ ((k & 0x3C00U) >> 10)) %
                                   static_cast<std::uint16_t>(table->bucket_count));
}

// With 211 buckets, "ab" gives 97 * 16 + 98 = 1650 and so bucket 173.
std::int16_t hash_bucket_str(const HashTable* table, const char* key) {
  std::uint32_t h = 0;
  for (const char* c = key; *c != '\0'; ++c) {
    // Characters count as signed bytes, so one above 127 adds a negative amount.
    h = h * 16 +
        static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*c)));
    // Folds the top four bits into bits 4 to 7 and clears them, so h stays below 2^28 and the next
    // multiplication by 16 loses nothing.
    std::uint32_t g = h & 0xF0000000U;
    if (g != 0) {
      h ^= g >> 24;
      h ^= g;
    }
  }
  return static_cast<std::int16_t>(h % static_cast<std::uint32_t>(table->bucket_count));
}

int is_prime(std::int16_t n) {
  // The limit includes d * d == n, otherwise squares such as 9 would pass as prime.
  for (std::int32_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return 0;
  }
  return 1;
}

HashTable* hash_create(std::int16_t n, bool owns_keys, bool prime) {
  std::int16_t count = kDefaultBuckets;
  if (n > 0) count = prime ? first_odd_prime_from(n) : n;
  auto* table = new (std::nothrow) HashTable{count, owns_keys, nullptr};
  if (table == nullptr) return nullptr;
  // The empty braces set each bucket to null, which the searches take as the end of a chain.
  table->buckets = new (std::nothrow) HashNode* [static_cast<std::size_t>(count)] {};
  if (table->buckets == nullptr) {
    delete table;
    return nullptr;
  }
  return table;
}

HashTable* hash_free(HashTable* table, bool free_keys, bool free_values) {
  if (table == nullptr) return nullptr;
  for (std::int16_t b = 0; b < table->bucket_count; ++b) {
    for (HashNode* node = table->buckets[b]; node != nullptr;) {
      HashNode* next = node->next;
      // Both flags must be set before a key is freed. A pointer that is to be freed must sit in
      // one node only, or it would be freed once per node.
      if (free_keys && table->owns_keys) std::free(const_cast<char*>(node->str_key));
      if (free_values) std::free(node->value);
      delete node;
      node = next;
    }
  }
  delete[] table->buckets;
  delete table;
  return nullptr;
}

int hash_insert_int(HashTable* table, std::int16_t key, void* value) {
  return insert(table, hash_bucket_int(table, key), key, nullptr, value);
}

void* hash_lookup_int(const HashTable* table, std::int16_t key) {
  HashNode* node = *int_link(table, key);
  return node != nullptr ? node->value : nullptr;
}

int hash_remove_int(HashTable* table, std::int16_t key, bool free_value) {
  HashNode** link = int_link(table, key);
  HashNode* node = *link;
  if (node == nullptr) return 0;
  *link = node->next;
  if (free_value) std::free(node->value);
  delete node;
  return 1;
}

void* hash_rekey_int(HashTable* table, std::int16_t old_key, std::int16_t new_key) {
  HashNode** link = int_link(table, old_key);
  HashNode* node = *link;
  if (node == nullptr) return nullptr;
  // The link was found by the old key, so the key may change only now. A node whose bucket stays
  // the same keeps its place: with 211 buckets, 5 and 216 both fall in bucket 5.
  node->int_key = new_key;
  std::int16_t bucket = hash_bucket_int(table, new_key);
  if (bucket != hash_bucket_int(table, old_key)) move_to_head(table, link, bucket);
  return node->value;
}

int hash_insert_str(HashTable* table, const char* key, void* value) {
  return insert(table, hash_bucket_str(table, key), 0, key, value);
}

void* hash_lookup_str(const HashTable* table, const char* key) {
  HashNode* node = *str_link(table, key);
  return node != nullptr ? node->value : nullptr;
}

int hash_remove_str(HashTable* table, const char* key, bool free_key, bool free_value) {
  HashNode** link = str_link(table, key);
  HashNode* node = *link;
  if (node == nullptr) return 0;
  *link = node->next;
  // Here free_key alone decides; unlike in hash_free, owns_keys is not consulted.
  if (free_key) std::free(const_cast<char*>(node->str_key));
  if (free_value) std::free(node->value);
  delete node;
  return 1;
}

void* hash_rekey_str(HashTable* table, const char* old_key, const char* new_key) {
  HashNode** link = str_link(table, old_key);
  HashNode* node = *link;
  if (node == nullptr) return nullptr;
  std::int16_t old_bucket = hash_bucket_str(table, old_key);
  // Only the pointer is replaced. The old key is not freed, and the new text must stay unchanged
  // while the node holds it, because its bucket is worked out from the text.
  node->str_key = new_key;
  std::int16_t bucket = hash_bucket_str(table, new_key);
  if (bucket != old_bucket) move_to_head(table, link, bucket);
  return node->value;
}

int hash_first(HashIterator* iterator, const HashTable* table) {
  *iterator = HashIterator{table, 0, table->buckets[0]};
  if (iterator->node != nullptr) return 1;
  // Bucket 0 is empty here, and with a null node hash_next starts its scan at bucket 1.
  return hash_next(iterator);
}

int hash_next(HashIterator* iterator) {
  const HashTable* table = iterator->table;
  if (iterator->node != nullptr && iterator->node->next != nullptr) {
    iterator->node = iterator->node->next;
    return 1;
  }
  for (std::int16_t b = static_cast<std::int16_t>(iterator->bucket + 1); b < table->bucket_count;
       ++b) {
    if (table->buckets[b] != nullptr) {
      iterator->bucket = b;
      iterator->node = table->buckets[b];
      return 1;
    }
  }
  // The null node marks the end. Callers must stop at this 0, since another call would scan again
  // from bucket 1.
  iterator->bucket = 0;
  iterator->node = nullptr;
  return 0;
}

// The three accessors read through the node unchecked, so they may be called only after hash_first
// or hash_next returned 1.
std::int16_t hash_key_int(const HashIterator* iterator) { return iterator->node->int_key; }
const char* hash_key_str(const HashIterator* iterator) { return iterator->node->str_key; }
void* hash_value(const HashIterator* iterator) { return iterator->node->value; }

}  // namespace korvan
