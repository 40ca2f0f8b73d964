// The command word of an inline command: the characters after the back quote (or its colon) up
// to a blank, a punctuation mark or the end of the input, with the helpers its tables match by.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"
#include "tessel/notation/literals.h"

namespace korvan {

struct CommandWord {
  static constexpr int kCapacity = 24;  // longer than any command word but its number
  Token* chars[kCapacity] = {};
  int size = 0;             // characters of the word (counted beyond the capacity too)
  SyncMark* end = nullptr;  // behind the word
  Token* next = nullptr;    // the character that ends it, null at the end of the input

  // The word from `from` on (at least one character).
  static CommandWord read(SyncMark* from);

  InpChar at(int i) const;
  // The characters from i on begin with (are exactly) the text.
  bool starts(int i, const LetterString& text) const;
  bool is(int i, const LetterString& text) const;
  // The characters from i to the end are one or more digits; their value, kept within 16 bits.
  bool number(int i, int& n) const;
  // The character at i is the last one and is "0" or "1".
  bool flag(int i, int& bit) const;
  bool followed_by_blank() const;
};

}  // namespace korvan
