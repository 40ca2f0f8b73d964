/*
 * Keeps the open user dictionaries in a fixed slot table and replaces stream text by their
 * translations. Opening finds or creates a dictionary, binds its stream and loads its file; the
 * slot number then serves as the handle for lookups. A dictionary enters itself in the table when
 * constructed and leaves it when destroyed, so the table owns the open ones and deleting an entry
 * closes it.
 */
#include "dict/user_dict.h"

#include <array>
#include <cstring>

#include "tessel/core/access.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

constexpr const char* kTag = "USER DICT";

struct UserDictState {
  std::array<UserDict*, kUserDictSlots> slots{};
};

UserDictState the_user_dicts;

UserDictState& user_dicts() { return the_user_dicts; }

}  // namespace

UserDict::UserDict() {
  auto& slots = user_dicts().slots;
  // When no slot is free the loop runs out and slot_ keeps its initial -1, which the creator has
  // to test.
  for (int i = 0; i < kUserDictSlots; ++i) {
    if (slots[i] == nullptr) {
      slots[i] = this;
      slot_ = static_cast<std::int16_t>(i);
      return;
    }
  }
}

UserDict::~UserDict() {
  // An object that found no slot still has -1 here, which must not index the array.
  if (slot_ >= 0) user_dicts().slots[slot_] = nullptr;
  hash_free(table_, true, true);
}

int UserDict::set_stream(const char* name) {
  if (name == nullptr || name[0] == '\0') {
    return report_error(kTag, "No stream name specified for dictionary");
  }
  // stream_ is assigned only after both checks, so a rejected name leaves the earlier stream in
  // place.
  for (int i = 0; i < kStreamCount; ++i) {
    if (std::strcmp(get_stream_name(stream_at(i)), name) != 0) continue;
    if (!is_single_char_stream(stream_at(i))) {
      return report_error(
          kTag, "Stream %s is not a single character stream for association with user dictionary",
          name);
    }
    stream_ = stream_at(i);
    return 1;
  }
  return report_error(kTag, "Stream name %s does not exist", name);
}

const char* UserDict::find(const char* key) const {
  return table_ == nullptr ? nullptr : static_cast<const char*>(hash_lookup_str(table_, key));
}

int UserDict::replace(SyncMark* left, SyncMark* right) {
  if (!is_sync_defined(stream_, left)) {
    return report_error(kTag, "Left sync mark for dictionary lookup not in stream");
  }
  if (!is_sync_defined(stream_, right)) {
    return report_error(kTag, "Right sync mark for dictionary lookup not in stream");
  }
  // Room for 79 characters and the terminator, matching the longest line the loader accepts.
  char key[80];
  if (get_stream_text(stream_, left, right, key, sizeof key) == nullptr) return 0;
  // The lookup comes before the deletion, so text that is no key stays in the stream as it was.
  const char* translation = find(key);
  if (translation == nullptr) return 0;
  delete_tokens(stream_, left, right);
  return insert_symbols(stream_, right, translation);
}

int userdict_find(const char* path, const char* stream_name) {
  for (UserDict* d : user_dicts().slots) {
    if (d != nullptr && std::strcmp(d->path(), path) == 0 &&
        std::strcmp(get_stream_name(d->stream()), stream_name) == 0) {
      return d->slot();
    }
  }
  return -1;
}

int userdict_open(const char* path, const char* stream_name) {
  int slot = userdict_find(path, stream_name);
  // Loading again into the same object keeps its slot number, so slot variables set earlier still
  // name it.
  if (slot >= 0) return user_dict_at(slot)->load(path) ? slot : -1;
  auto* d = new UserDict();
  // The order matters: load checks the file's characters against the stream that set_stream chose.
  // Deleting on failure also gives the slot back.
  if (d->slot() < 0 || !d->set_stream(stream_name) || !d->load(path)) {
    delete d;
    return -1;
  }
  return d->slot();
}

int open_user_dicts(IntVar* main_slot, IntVar* root_slot) {
  main_slot->value = static_cast<std::int16_t>(userdict_open("maindict.txt", "inp"));
  root_slot->value = static_cast<std::int16_t>(userdict_open("rootdict.txt", "inp"));
  return 0;
}

int callDictLookup(int slot, SyncMark* left, SyncMark* right) {
  if (slot < 0 || slot >= kUserDictSlots) {
    return report_error(kTag, "Invalid dictionary number of %d given to callDictLookup function",
                        slot);
  }
  UserDict* d = user_dict_at(slot);
  if (d == nullptr) return report_error(kTag, "Dictionary number %d not defined", slot);
  return d->replace(left, right);
}

int userdict_lookup_builtin(IntVar* slot, PointerVar* left, PointerVar* right) {
  // The sense is inverted: 1 for a replacement becomes 0, while a plain miss and a reported error
  // both become 1.
  return callDictLookup(slot->value, left->mark, right->mark) ? 0 : 1;
}

UserDict* user_dict_at(int slot) {
  return slot >= 0 && slot < kUserDictSlots ? user_dicts().slots[slot] : nullptr;
}

void user_dicts_reset() {
  // d is a copy of the slot's pointer, so the destructor can null the slot during the loop;
  // deleting null does nothing.
  for (UserDict* d : user_dicts().slots) delete d;
}

}  // namespace korvan
