/*
 * Exercises the hash table with integer and string keys, from creation through insertion, lookup,
 * rekeying and removal to freeing. Lookups are compared by pointer, mostly against the addresses
 * of three static ints, so tables holding those must never be asked to free their values.
 */
#include "tessel/io/hash_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace korvan {
namespace {

// Returns a malloc copy, so that the table can be asked to free it as a key or a value.
char* owned(const char* text) {
  auto* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  std::strcpy(copy, text);
  return copy;
}

int value_1 = 1, value_2 = 2, value_3 = 3;

TEST(HashTableTest, BucketCounts) {
  struct Case {
    std::int16_t n;
    bool prime;
    std::int16_t buckets;
  };
  // Counts of 0 or less become 211. With prime set the count rises to the next prime, so 24 passes
  // 25 to 28 and gives 29. From 32765 the climb ends at 32767, the int16_t maximum, although that
  // is 7 * 31 * 151.
  for (Case c :
       {Case{0, true, 211}, Case{-3, false, 211}, Case{100, true, 101}, Case{211, true, 211},
        Case{100, false, 100}, Case{24, true, 29}, Case{32765, true, 32767}}) {
    HashTable* table = hash_create(c.n, false, c.prime);
    EXPECT_EQ(table->bucket_count, c.buckets) << c.n;
    hash_free(table, false, false);
  }
  EXPECT_EQ(is_prime(0), 1);
  EXPECT_EQ(is_prime(2), 1);
  EXPECT_EQ(is_prime(9), 0);
  EXPECT_EQ(is_prime(97), 1);
}

TEST(HashTableTest, IntegerKeysNewestFirst) {
  HashTable* table = hash_create(7, false, false);
  ASSERT_EQ(hash_insert_int(table, 42, &value_1), 1);
  // A duplicate key is accepted and hides the older entry; removing it brings the older one back.
  ASSERT_EQ(hash_insert_int(table, 42, &value_2), 1);
  hash_insert_int(table, -5, &value_3);
  EXPECT_EQ(hash_lookup_int(table, 42), &value_2);
  EXPECT_EQ(hash_remove_int(table, 42, false), 1);
  EXPECT_EQ(hash_lookup_int(table, 42), &value_1);
  EXPECT_EQ(hash_lookup_int(table, 43), nullptr);
  EXPECT_EQ(hash_lookup_int(table, -5), &value_3);

  EXPECT_EQ(hash_rekey_int(table, 42, 1000), &value_1);
  EXPECT_EQ(hash_lookup_int(table, 42), nullptr);
  EXPECT_EQ(hash_lookup_int(table, 1000), &value_1);
  EXPECT_EQ(hash_rekey_int(table, 42, 7), nullptr);
  EXPECT_EQ(hash_remove_int(table, 42, false), 0);
  hash_free(table, false, false);
}

TEST(HashTableTest, IntegerBucketFoldsTheHighBits) {
  HashTable* table = hash_create(211, false, false);
  EXPECT_EQ(hash_bucket_int(table, 0x0400), (0x0400 ^ 0x1) % 211);
  // A negative key is folded as its unsigned 16 bits, which keeps the bucket from going negative:
  // 65535 ^ 15 is 65520, and that leaves 110 modulo 211.
  EXPECT_EQ(hash_bucket_int(table, -1), (0xFFFF ^ 0xF) % 211);
  hash_free(table, false, false);
}

TEST(HashTableTest, StringKeysAreExactAndSigned) {
  HashTable* table = hash_create(0, true, false);
  char* word = owned("word");
  hash_insert_str(table, word, &value_1);
  hash_insert_str(table, owned("Word"), &value_2);
  EXPECT_EQ(hash_lookup_str(table, "word"), &value_1);
  EXPECT_EQ(hash_lookup_str(table, "Word"), &value_2);
  EXPECT_EQ(hash_lookup_str(table, "WORD"), nullptr);
  EXPECT_NE(hash_bucket_str(table, "word"), hash_bucket_str(table, "Word"));
  // 'a' then 0xE9 taken as -23: h = 97 * 16 - 23.
  EXPECT_EQ(hash_bucket_str(table, "a\xE9"), (97 * 16 - 23) % 211);
  // Long keys fold the top nibble back in: the result stays below 2^28.
  EXPECT_LT(hash_bucket_str(table, "abcdefghijklmnopqrstuvwxyz"), 211);

  char* key = owned("rekeyed");
  // The table takes over the new key here, and the final hash_free releases it because its key
  // flag is set.
  EXPECT_EQ(hash_rekey_str(table, "word", key), &value_1);
  EXPECT_EQ(hash_lookup_str(table, "rekeyed"), &value_1);
  EXPECT_EQ(hash_lookup_str(table, "word"), nullptr);
  std::free(word);  // a replaced key stays the caller's
  EXPECT_EQ(hash_remove_str(table, "Word", true, false), 1);
  EXPECT_EQ(hash_remove_str(table, "Word", true, false), 0);
  hash_free(table, true, false);
}

TEST(HashTableTest, IteratesEveryNodeOnce) {
  HashTable* table = hash_create(5, false, false);
  HashIterator it;
  EXPECT_EQ(hash_first(&it, table), 0);
  std::set<int> keys;
  // 3, 8 and 13 all leave 3 modulo 5, so the walk has to follow a chain as well as cross buckets.
  for (int k : {3, 8, 4, 13}) hash_insert_int(table, static_cast<std::int16_t>(k), &value_1);
  for (int more = hash_first(&it, table); more != 0; more = hash_next(&it)) {
    // The insertion fails on a repeated key; the comparison after the loop catches a missing one.
    EXPECT_TRUE(keys.insert(hash_key_int(&it)).second);
    EXPECT_EQ(hash_value(&it), &value_1);
  }
  EXPECT_EQ(keys, (std::set<int>{3, 4, 8, 13}));
  EXPECT_EQ(it.bucket, 0);
  EXPECT_EQ(it.node, nullptr);
  hash_free(table, false, false);
}

TEST(HashTableTest, FreesValuesWhenAsked) {
  HashTable* table = hash_create(3, false, false);
  hash_insert_int(table, 1, owned("one"));
  hash_insert_int(table, 2, owned("two"));
  // Freeing the values must also cope with a null one.
  hash_insert_int(table, 3, nullptr);
  EXPECT_EQ(hash_remove_int(table, 2, true), 1);
  EXPECT_EQ(hash_free(table, false, true), nullptr);  // the sanitizer build checks for leaks
}

}  // namespace
}  // namespace korvan
