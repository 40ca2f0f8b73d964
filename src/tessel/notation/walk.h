// Walking a stream: the tokens between two marks, and the single empty steps between marks.
//
//   for (TokenAt m : tokens(Stream::morph, vars().word_left, vars().word_right)) {
//     if (m.value() == static_cast<std::uint8_t>(MorphName::root)) ...
//   }
//
// The walk crosses empty marks freely and takes no boundary into account; it reads the next token
// only when it moves on, so a rule may edit other streams, and may replace the current token as
// long as its right mark stays.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

struct TokenAt {
  Token* token;
  SyncMark* left() const { return token->left; }
  SyncMark* right() const { return token->right; }
  std::uint8_t* record() const { return token_data(token); }
};

// The first token of s right of m across empty marks, stopping at `end` (null: the stream's
// end); null when there is none.
Token* first_token_right(Stream s, SyncMark* m, const SyncMark* end);

class TokenWalk {
 public:
  class Iterator {
   public:
    Iterator(Stream s, Token* t, const SyncMark* end) : stream_(s), token_(t), end_(end) {}
    TokenAt operator*() const { return TokenAt{token_}; }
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

// The mark that m links straight to in s on that side (no token between), else null.
inline SyncMark* next_empty_mark(Stream s, const SyncMark* m) {
  return is_defined(m, s) ? right_link(m, s).mark() : nullptr;
}
inline SyncMark* prev_empty_mark(Stream s, const SyncMark* m) {
  return is_defined(m, s) ? left_link(m, s).mark() : nullptr;
}

}  // namespace korvan
