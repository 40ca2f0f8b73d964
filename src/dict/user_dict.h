// User dictionaries: text files of lines "key<TAB>translation" that replace a written form by
// another before the rules see it. The engine opens two at start, both keyed by input
// characters: maindict.txt (runs of letters of the input) and rootdict.txt (roots).
//
// A file holds one entry per line: optional blanks, the key, a TAB, optional blanks, the
// translation, optional trailing blanks; every character of key and translation is the
// one-character name of a value of the dictionary's stream. The first empty line ends the
// dictionary, a line of blanks only is skipped. A line that cannot be read (a character that
// names no value, a key without translation, more than 79 characters) is reported and skipped;
// those reports do not stop the rules. A missing or empty file is an empty dictionary. Of two
// lines with the same key the later one wins.
//
// At most five dictionaries are open, named in the rules by their slot 0 to 4. Errors are
// reported under "USER DICT". Single-threaded; the tables change only while the start procedure
// opens the files.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/io/hash_table.h"
#include "tessel/machine/variables.h"

namespace korvan {

inline constexpr int kUserDictSlots = 5;

class UserDict {
 public:
  // Takes the lowest free slot; slot() is -1 when all are taken.
  UserDict();
  // Frees the slot and the table with all its keys and translations.
  ~UserDict();
  UserDict(const UserDict&) = delete;
  UserDict& operator=(const UserDict&) = delete;

  // The stream must exist and name its values by single characters. 1, or 0 after a report.
  int set_stream(const char* name);
  // Reads the file into a fresh table (a missing or empty file gives an empty one). 1, or 0
  // after a report when memory fails.
  int load(const char* path);
  // Replaces the tokens between left and right whose text is a key by its translation. 1 when
  // it did; 0 otherwise, after a report when a mark is not in the stream.
  int replace(SyncMark* left, SyncMark* right);

  int slot() const { return slot_; }
  bool loaded() const { return loaded_ != 0; }
  Stream stream() const { return stream_; }
  const char* path() const { return path_; }
  const char* find(const char* key) const;

 private:
  bool read_entries(const char* path);
  bool store(const char* key, const char* translation);

  Stream stream_ = Stream::inp;
  char path_[256] = {};
  HashTable* table_ = nullptr;
  std::int16_t slot_ = -1;
  std::int16_t loaded_ = 0;
};

// Opens the two user dictionaries of the start procedure into the two slot variables. 0.
int open_user_dicts(IntVar* main_slot, IntVar* root_slot);

// The slot of the dictionary for path and stream: an open one is read again, so that a changed
// file takes effect at a restart; -1 when it cannot be opened or no slot is free.
int userdict_open(const char* path, const char* stream_name);
// The slot of an open dictionary with that path and stream, else -1.
int userdict_find(const char* path, const char* stream_name);

// The replacement of a rule statement: 1 when it was made, else 0 (after a report for a slot
// outside 0..4 or empty).
int callDictLookup(int slot, SyncMark* left, SyncMark* right);
// The same as a rule operation on variables: 0 after a replacement, else 1.
int userdict_lookup_builtin(IntVar* slot, PointerVar* left, PointerVar* right);

// The dictionary in a slot, or null.
UserDict* user_dict_at(int slot);
// Closes every user dictionary, for tests.
void user_dicts_reset();

}  // namespace korvan
