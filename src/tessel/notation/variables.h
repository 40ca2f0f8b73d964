// Rule variables as rules use them: cells of the machine that read and assign like the values
// they hold.
//
// `Mark` is a procedure's local pointer variable (declare it inside the procedure, after its
// Procedure guard); `GlobalMark`, `Int`, `Float` and `TokenOf<S>` are the members of the global
// table in rule_vars.h. All of them register themselves, so a deleted or merged sync mark is
// replaced in them. Assignments here are plain writes: a rule written in this notation commits
// each statement as it goes, so there is nothing to undo.
#pragma once

#include <cstdint>
#include <cstring>

#include "tessel/machine/variables.h"

namespace korvan {

template <class Cell>
struct MarkAccess : Cell {
  operator SyncMark*() const { return this->mark; }  // NOLINT: reads as its mark
  explicit operator bool() const { return this->mark != nullptr; }
  SyncMark* get() const { return this->mark; }
  MarkAccess& operator=(SyncMark* m) {
    this->mark = m;
    return *this;
  }
  MarkAccess& operator=(const MarkAccess& other) {
    this->mark = other.mark;
    return *this;
  }
};

using Mark = MarkAccess<LocalPointer>;
using GlobalMark = MarkAccess<GlobalPointer>;

// An int rule variable: 16 bits, as the rule program stores it; a double assigned to it is
// truncated toward zero.
struct Int : GlobalInt {
  operator int() const { return value; }  // NOLINT: reads as its value
  Int& operator=(int v) {
    value = static_cast<std::int16_t>(v);
    return *this;
  }
  Int& operator=(double v) { return *this = static_cast<int>(v); }
};

struct Float : GlobalFloat {
  operator double() const { return value; }  // NOLINT: reads as its value
  Float& operator=(double v) {
    value = v;
    return *this;
  }
};

// A token variable of stream S: a copy of one token's record.
template <Stream S>
struct TokenOf : GlobalToken {
  TokenOf() : GlobalToken(S) {}
  static constexpr Stream stream = S;
  std::uint8_t* record() { return data; }
  const std::uint8_t* record() const { return data; }
};

}  // namespace korvan
