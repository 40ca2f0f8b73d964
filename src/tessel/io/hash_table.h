// A chained hash table with 16-bit integer keys (the chart printer) or string keys (the user
// dictionaries).
//
// The table stores the key and value pointers it is given and never copies them. It frees a
// key or value only when asked, and then with std::free: whatever it is to free must come from
// std::malloc. A new node goes to the head of its chain, so an equal key inserted later hides
// the earlier one until it is removed. Not thread-safe.
#pragma once

#include <cstdint>

namespace korvan {

struct HashNode {
  std::int16_t int_key;
  const char* str_key;
  HashNode* next;
  void* value;
};

struct HashTable {
  std::int16_t bucket_count;
  bool owns_keys;
  HashNode** buckets;
};

struct HashIterator {
  const HashTable* table;
  std::int16_t bucket;
  HashNode* node;
};

inline constexpr std::int16_t kDefaultBuckets = 211;

// A table of n buckets (kDefaultBuckets for n <= 0; with prime, the first odd prime from n on,
// for n below 32766). Null when memory fails.
HashTable* hash_create(std::int16_t n, bool owns_keys, bool prime);
// Frees every node (its key when free_keys is set and the table owns its keys, its value when
// free_values is set), then the table. Null is ignored. Returns null.
HashTable* hash_free(HashTable* table, bool free_keys, bool free_values);

// 1, or 0 when memory fails.
int hash_insert_int(HashTable* table, std::int16_t key, void* value);
// The value of the newest node with the key, null for none.
void* hash_lookup_int(const HashTable* table, std::int16_t key);
// Removes the newest node with the key; 1, or 0 for none.
int hash_remove_int(HashTable* table, std::int16_t key, bool free_value);
// Gives the newest node with old_key the new key; its value, or null for none.
void* hash_rekey_int(HashTable* table, std::int16_t old_key, std::int16_t new_key);

int hash_insert_str(HashTable* table, const char* key, void* value);
void* hash_lookup_str(const HashTable* table, const char* key);
int hash_remove_str(HashTable* table, const char* key, bool free_key, bool free_value);
void* hash_rekey_str(HashTable* table, const char* old_key, const char* new_key);

// Iteration in bucket order: 1 while the iterator stands on a node.
int hash_first(HashIterator* iterator, const HashTable* table);
int hash_next(HashIterator* iterator);
std::int16_t hash_key_int(const HashIterator* iterator);
const char* hash_key_str(const HashIterator* iterator);
void* hash_value(const HashIterator* iterator);

// The buckets of a key.
std::int16_t hash_bucket_int(const HashTable* table, std::int16_t key);
std::int16_t hash_bucket_str(const HashTable* table, const char* key);

// 1 when nothing from 2 to n - 1 divides n (so also for 0, 1 and 2).
int is_prime(std::int16_t n);

}  // namespace korvan
