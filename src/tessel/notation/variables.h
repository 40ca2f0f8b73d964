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
#include <memory>
#include <type_traits>

#include "tessel/machine/number.h"
#include "tessel/machine/variables.h"

namespace korvan {

template <class Cell>
struct MarkAccess : Cell {
  MarkAccess() = default;
  MarkAccess(SyncMark* m) { this->mark = m; }        // NOLINT: Mark e = letters(l).right("ch");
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
// truncated toward zero (saturating beyond the int range, NaN as 0) and wraps like an int.
struct Int : GlobalInt {
  operator int() const { return value; }  // NOLINT: reads as its value
  Int& operator=(int v) {
    value = static_cast<std::int16_t>(v);
    return *this;
  }
  Int& operator=(double v) { return *this = truncate_int(v); }
  // Computed in double and truncated, as an assignment of the result would be.
  Int& operator+=(double v) { return *this = value + v; }
  Int& operator-=(double v) { return *this = value - v; }
  Int& operator*=(double v) { return *this = value * v; }
  Int& operator/=(double v) { return *this = value / v; }
};

struct Float : GlobalFloat {
  operator double() const { return value; }  // NOLINT: reads as its value
  Float& operator=(double v) {
    value = v;
    return *this;
  }
  Float& operator+=(double v) { return *this = value + v; }
  Float& operator-=(double v) { return *this = value - v; }
  Float& operator*=(double v) { return *this = value * v; }
  Float& operator/=(double v) { return *this = value / v; }
};

// Field f of a record of stream s, as a number (an enumerated field gives its value index), and
// the same written; a number is converted to the field's type, a double truncated toward zero.
double record_field(Stream s, const std::uint8_t* record, Field f);
void set_record_field(Stream s, std::uint8_t* record, Field f, double value);
// Copies the record of the token of s right of m (across empty marks); false when none is.
bool copy_token_right_of(Stream s, const SyncMark* m, std::uint8_t* record);

// A token variable of stream S: a copy of one token's record.
//   vars().word_template.set(Field::word_stress_level, -1);
//   if (vars().current_voice.get(Field::klatt_gender) == 1) ...
template <Stream S>
struct TokenOf : GlobalToken {
  TokenOf() : GlobalToken(S) {}
  static constexpr Stream stream = S;
  std::uint8_t* record() { return data; }
  const std::uint8_t* record() const { return data; }

  int get(Field f) const { return static_cast<int>(record_field(S, data, f)); }
  double get_real(Field f) const { return record_field(S, data, f); }
  void set(Field f, double value) { set_record_field(S, data, f, value); }
  template <class E>
  requires std::is_enum_v<E>
  void set(Field f, E value) {
    set_record_field(S, data, f, static_cast<double>(static_cast<int>(value)));
  }
  // The token right of m becomes the variable's value; false (unchanged) when there is none.
  bool copy_from(const SyncMark* m) { return copy_token_right_of(S, m, data); }
};

// The owner of one table of named rule variables. The table is made on first use rather than at
// static initialisation, so that the machine's global registry exists before its members register;
// reset makes it afresh, as at start. Constant-initialised: an instance at namespace scope is empty
// until first use.
template <class Table>
class VarTableOwner {
 public:
  Table& get() {
    if (!table_) table_ = std::make_unique<Table>();
    return *table_;
  }
  void reset() {
    table_.reset();
    table_ = std::make_unique<Table>();
  }

 private:
  std::unique_ptr<Table> table_;
};

}  // namespace korvan
