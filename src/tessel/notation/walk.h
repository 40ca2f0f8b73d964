// Walking a stream: the tokens between two marks, the token beside a mark, the single empty steps
// between marks, and which streams mark the gap a mark lies in.
//
//   for (TokenAt m : tokens(Stream::morph, vars().word_left, vars().word_right)) {
//     if (m.is(MorphName::root)) ...
//   }
//   if (TokenAt syl = token_right(Stream::syllable, m); syl && syl.value() == 1) ...
//   if (!gap_right_has(Stream::inton_phr, vars().phrase_left, Stream::sentence)) ...
//
// The walk crosses empty marks freely and takes no boundary into account; it reads the next token
// only when it moves on, so a rule may edit other streams, and may replace the current token as
// long as its right mark stays.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/variables.h"

namespace korvan {

// A token of a stream, or none (a null token answers every question with 0 or false).
struct TokenAt {
  Token* token;
  Stream stream;

  explicit operator bool() const { return token != nullptr; }
  SyncMark* left() const { return token->left; }
  SyncMark* right() const { return token->right; }
  std::uint8_t* record() const { return token_data(token); }

  // Field f as a number (an enumerated field gives its value index); value() is field 0.
  int get(Field f) const {
    return token != nullptr ? static_cast<int>(record_field(stream, token_data(token), f)) : 0;
  }
  int value() const { return get(static_cast<Field>(0)); }
  template <class E>
  requires std::is_enum_v<E>
  bool is(E v) const { return token != nullptr && value() == static_cast<int>(v); }
  template <class E>
  requires std::is_enum_v<E>
  bool has(Field f, E v) const { return token != nullptr && get(f) == static_cast<int>(v); }
};

// The first token of s right of m across empty marks, stopping at `end` (null: the stream's
// end); null when there is none.
Token* first_token_right(Stream s, SyncMark* m, const SyncMark* end);

class TokenWalk {
 public:
  class Iterator {
   public:
    Iterator(Stream s, Token* t, const SyncMark* end) : stream_(s), token_(t), end_(end) {}
    TokenAt operator*() const { return TokenAt{token_, stream_}; }
    Iterator& operator++() {
      token_ = first_token_right(stream_, token_->right, end_);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return token_ != other.token_; }

   private:
    Stream stream_;
    Token* token_;
    const SyncMark* end_;
  };

  TokenWalk(Stream s, SyncMark* from, const SyncMark* to) : stream_(s), from_(from), to_(to) {}
  Iterator begin() const { return Iterator(stream_, first_token_right(stream_, from_, to_), to_); }
  Iterator end() const { return Iterator(stream_, nullptr, to_); }

 private:
  Stream stream_;
  SyncMark* from_;
  const SyncMark* to_;
};

// The tokens of s from `from` up to `to` (which must lie in s at or right of `from`).
inline TokenWalk tokens(Stream s, SyncMark* from, const SyncMark* to) { return {s, from, to}; }

// The first token of s right (left) of m across empty marks; none when m is not defined in s or
// the stream ends first.
inline TokenAt token_right(Stream s, SyncMark* m) { return {first_token_right(s, m, nullptr), s}; }
TokenAt token_left(Stream s, SyncMark* m);

// Whether a mark defined in b lies in the gap of s at m, stepping right (left) from m over the
// empty marks of s, m itself included. Unlike a scan it knows no boundary streams.
bool gap_right_has(Stream s, const SyncMark* m, Stream b);
bool gap_left_has(Stream s, const SyncMark* m, Stream b);

// The nearest mark defined in s at or left (right) of m: m itself when it is defined in s, else
// the neighbour it would have there; null when there is none.
SyncMark* nearest_left(Stream s, SyncMark* m);
SyncMark* nearest_right(Stream s, SyncMark* m);

// The leftmost (rightmost) mark of the gap of s at m, which must be defined in s.
SyncMark* gap_leftmost(Stream s, SyncMark* m);
SyncMark* gap_rightmost(Stream s, SyncMark* m);

// The mark that m links straight to in s on that side (no token between), else null.
inline SyncMark* next_empty_mark(Stream s, const SyncMark* m) {
  return is_defined(m, s) ? right_link(m, s).mark() : nullptr;
}
inline SyncMark* prev_empty_mark(Stream s, const SyncMark* m) {
  return is_defined(m, s) ? left_link(m, s).mark() : nullptr;
}

}  // namespace korvan
