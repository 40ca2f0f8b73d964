/*
 * Answers whether the tokens between two marks spell a stored key and, for a dictionary, what is
 * stored behind it. Both kinds of lookup check that the record is loaded and byte-keyed, collect
 * the tokens into a stack buffer and search the blob. dict_lookup and in_word_set wrap this for
 * rules: they take the range from LEFT and RIGHT and turn a hit into 0. A dict_lookup hit also
 * leaves its label in the shared dictionary state, so goto_entry_label and found_label must run
 * before another hit replaces it.
 */
#include "dict/dict_lookup.h"

#include <cstring>

#include "dict/dict_file.h"
#include "dict/dict_search.h"
#include "tessel/machine/left_right.h"
#include "tessel/machine/state.h"

namespace korvan {
namespace {

// Only keys of one-byte enumerated values are looked up; any other key stream holds nothing.
bool keys_are_bytes(const DictRecordLayout* record, const LoadedBlob& blob) {
  return record != nullptr && blob.data != nullptr &&
         stream_value_type(record->key_stream) == FieldType::enum8;
}

const DictRecordLayout* layout_of(WordSet set) {
  const DictLayout* layout = dict_file_state().layout;
  auto i = static_cast<std::size_t>(index_of(set));
  return layout != nullptr && i < layout->word_sets.size() ? &layout->word_sets[i] : nullptr;
}

const DictRecordLayout* layout_of(Dict d) {
  const DictLayout* layout = dict_file_state().layout;
  auto i = static_cast<std::size_t>(index_of(d));
  return layout != nullptr && i < layout->dictionaries.size() ? &layout->dictionaries[i] : nullptr;
}

// The mark reached from m after passing n tokens of s, empty marks not counted.
SyncMark* pass_tokens(SyncMark* m, Stream s, int n) {
  const SyncMark* end = tessel_state().right;
  // Only a token lowers n, so for n = 2 the run token, empty mark, token ends at the right mark of
  // the second token. If the stream runs out first, the last mark reached is returned.
  while (n > 0 && m != end) {
    Link next = right_link(m, s);
    if (next.is_null()) break;
    if (Token* t = next.token()) {
      m = t->right;
      --n;
    } else {
      m = next.mark();
    }
  }
  return m;
}

// LEFT and RIGHT as sync marks. When they cannot be evaluated the run is aborted: inside a rule
// procedure that unwinds; outside one it returns false, and the caller has no range to look up.
bool left_and_right(SyncMark** left, SyncMark** right) {
  PointerVar l;
  PointerVar r;
  if (get_left(&l) != 0 || get_right(&r) != 0) return false;
  *left = l.mark;
  *right = r.mark;
  return true;
}

}  // namespace

int dict_contains(SyncMark* left, SyncMark* right, WordSet set, Stream s) {
  // Must come before word_set_blob, which indexes its array unchecked.
  if (index_of(set) >= kWordSetCount) return 0;
  const LoadedBlob& blob = word_set_blob(set);
  if (!keys_are_bytes(layout_of(set), blob)) return 0;
  std::uint8_t key[kKeyBuffer];
  if (!collect_key(left, right, s, key, kKeyCapacity, blob.element_width)) return 0;
  return search_key_blob(blob.data.get(), blob.bytes, key);
}

std::optional<DictEntryValue> dict_translate(SyncMark* left, SyncMark* right, Dict d) {
  const DictRecordLayout* record = layout_of(d);
  const LoadedBlob& blob = dictionary_blob(d);
  if (!keys_are_bytes(record, blob)) return std::nullopt;
  std::uint8_t key[kKeyBuffer];
  if (!collect_key(left, right, record->key_stream, key, kKeyCapacity, blob.element_width)) {
    return std::nullopt;
  }
  const std::uint8_t* table = blob.data.get();
  const std::uint8_t* value = nullptr;
  // The keys begin right after the two-byte offsets: with 3 entries, at byte 6.
  if (!search_entry_table(table, table + 2 * record->entry_count, record->entry_count, key,
                          &value)) {
    return std::nullopt;
  }
  // Low byte first: 44 and 1 give 44 + 256 = 300, and two bytes of 255 give -1.
  auto label = static_cast<std::int16_t>(value[2] | (value[3] << 8));
  return DictEntryValue{value[0], value[1], label};
}

int dict_lookup(Dict d, PointerVar* split1, PointerVar* split2) {
  SyncMark* left = nullptr;
  SyncMark* right = nullptr;
  if (!left_and_right(&left, &right)) return 1;
  std::optional<DictEntryValue> entry = dict_translate(left, right, d);
  if (!entry) return 1;
  // Written on a hit only; after a miss the label of an earlier hit is still there.
  dict_file_state().found_label = entry->label;
  Stream s = layout_of(d)->key_stream;
  // Both counts start from left, so split2 is not relative to split1.
  if (entry->split1 != kNoSplit && split1 != nullptr)
    split1->mark = pass_tokens(left, s, entry->split1);
  if (entry->split2 != kNoSplit && split2 != nullptr)
    split2->mark = pass_tokens(left, s, entry->split2);
  return 0;
}

int goto_entry_label() {
  machine_state().pending = dict_file_state().found_label;
  return 2;
}

std::int16_t found_label() { return dict_file_state().found_label; }

int in_word_set(Stream s, WordSet set) {
  SyncMark* left = nullptr;
  SyncMark* right = nullptr;
  if (!left_and_right(&left, &right)) return 1;
  return dict_contains(left, right, set, s) ? 0 : 1;
}

// Keeps the 1 for found of dict_contains, the reverse of in_word_set, and only reorders the
// arguments to fit the hook.
int word_set_lookup(WordSet set, Stream s, SyncMark* a, SyncMark* b) {
  return dict_contains(a, b, set, s);
}

}  // namespace korvan
