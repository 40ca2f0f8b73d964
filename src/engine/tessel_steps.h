// Small questions and edits of the tessel that the engine's procedures share, written over the
// core's primitives. "Before m" means immediately left of m in that stream.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

// The first token of s between a and b (across empty marks), or null.
Token* token_between(Stream s, SyncMark* a, const SyncMark* b);
inline bool any_token_between(Stream s, SyncMark* a, const SyncMark* b) {
  return token_between(s, a, b) != nullptr;
}
// The token of s that ends at m (m's left link is a token), or null.
Token* token_ending_at(Stream s, const SyncMark* m);

// A new mark of s before m, the token left of m staying on its far side; null on failure.
SyncMark* mark_before(Stream s, SyncMark* m);
// A token with the value v of field 0 between a new mark and m; its left mark, or null.
SyncMark* insert_value_before(Stream s, SyncMark* m, std::uint8_t v);
// The same with a whole record of s.
SyncMark* insert_record_before(Stream s, SyncMark* m, const std::uint8_t* record);

// m becomes defined in each stream as the immediate left neighbour of `before`.
void project_before_mark(SyncMark* m, SyncMark* before, std::initializer_list<Stream> streams);
// m becomes defined in every stream, where it falls.
void project_everywhere(SyncMark* m);

// A number field of a packed record, which need not be aligned for its type.
template <class T>
T field_value(const std::uint8_t* field) {
  T v;
  std::memcpy(&v, field, sizeof v);
  return v;
}

// Field 0 of an inp token.
std::uint8_t inp_value(const Token* t);

}  // namespace korvan
