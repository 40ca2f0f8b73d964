// Rule variables: typed cells, the global variable table and the stack of pointer variables.
//
// A cell starts with its 16-bit type tag (ValueType of typed_ref.h: -3 int, -4 float, -5 sync
// mark, or 0..38 for a token of that stream). Operations take cells by `VarCell*` and read the
// tag to find the rest.
//
// Pointer variables must follow the sync marks they hold when a mark is deleted or merged. The
// global ones register themselves in the global table (GlobalPointer and its siblings do it in
// their constructors); a procedure's local ones register themselves on the pointer stack, in the
// procedure's frame (LocalPointer, or ptrvar_init / get_parm on a plain cell). When a mark is
// freed, ptr_stack_redirect rewrites every registered cell that holds it.
#pragma once

#include <array>
#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/core/typed_ref.h"

namespace korvan {

namespace detail {
constexpr int max_record_size() {
  int size = 0;
  for (int s = 0; s < kStreamCount; ++s) {
    if (record_size(stream_at(s)) > size) size = record_size(stream_at(s));
  }
  return size;
}
}  // namespace detail

// The largest token record of the schema: a TokenVar has room for any stream's record.
inline constexpr int kMaxRecordSize = detail::max_record_size();

struct VarCell {
  std::int16_t tag;
};

struct PointerVar : VarCell {
  PointerVar() : VarCell{type_code(ValueType::mark)} {}
  SyncMark* mark = nullptr;  // null while unbound
};

struct IntVar : VarCell {
  IntVar() : VarCell{type_code(ValueType::integer)} {}
  std::int16_t value = 0;
};

struct FloatVar : VarCell {
  FloatVar() : VarCell{type_code(ValueType::real)} {}
  double value = 0.0;
};

// A copy of one token of a stream. The selector names the field that the next access reads or
// writes (-1: the whole token); every operation that uses the variable resets it to -1.
struct TokenVar : VarCell {
  explicit TokenVar(Stream s) : VarCell{static_cast<std::int16_t>(index_of(s))} {}
  Stream stream() const { return stream_at(tag); }
  std::int16_t selector = -1;
  std::uint8_t data[kMaxRecordSize] = {};
};

// The global variables of the rule program, one table for all rule folders. The sizes are the
// compiled rule program's.
inline constexpr int kGlobalPointerVars = 98;
inline constexpr int kGlobalTokenVars = 57;
inline constexpr int kGlobalIntVars = 150;
inline constexpr int kGlobalFloatVars = 41;

struct GlobalVars {
  std::array<PointerVar*, kGlobalPointerVars> pointers{};
  std::array<TokenVar*, kGlobalTokenVars> tokens{};
  std::array<IntVar*, kGlobalIntVars> ints{};
  std::array<FloatVar*, kGlobalFloatVars> floats{};
  int pointer_count = 0;
  int token_count = 0;
  int int_count = 0;
  int float_count = 0;
  // Global pointer variables 1 and 2; reset_rule_state sets them to ^left and ^right.
  PointerVar* tessel_start = nullptr;
  PointerVar* tessel_end = nullptr;
};

// Adds a cell to (removes it from) the global table. Adding returns 1, or 0 with a report
// (tag "POINTER") when that kind's table is full.
int register_global(PointerVar& v);
int register_global(TokenVar& v);
int register_global(IntVar& v);
int register_global(FloatVar& v);
void unregister_global(const VarCell& v);
// Names the cells of global pointer variables 1 and 2 (tessel_start, tessel_end); they are
// registered as globals too.
void set_tessel_end_vars(PointerVar& start, PointerVar& end);

// Self-registering global cells, for the members of the rule program's global table. A token
// cell is made with its stream, the others with nothing.
template <class Var>
struct Global : Var {
  Global() { register_global(*this); }
  explicit Global(Stream s) : Var(s) { register_global(*this); }
  ~Global() { unregister_global(*this); }
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;
};
using GlobalPointer = Global<PointerVar>;
using GlobalInt = Global<IntVar>;
using GlobalFloat = Global<FloatVar>;
using GlobalToken = Global<TokenVar>;

// Every global PointerVar := null, TokenVar := {its stream, selector -1, zero data}, IntVar := 0,
// FloatVar := 0.0.
void reset_global_vars();
// Every global TokenVar := {its stream, selector -1, zero data}.
void reset_global_token_vars();

// The pointer stack: 999 slots, divided into one frame per active procedure. A frame's first
// slot holds the previous frame base; the slots after it hold the procedure's pointer variables.
inline constexpr int kPtrStackSlots = 999;

struct PtrStack {
  union Slot {
    PointerVar* var;
    int saved_base;
  };
  std::array<Slot, kPtrStackSlots> slots{};
  std::array<bool, kPtrStackSlots> is_base{};
  int count = 0;
  int base = 0;
};

// 1, or 0 with "ptr_stack overflow\n" (tag "POINTER") when every slot is used.
int ptr_stack_push(PointerVar* v);
// Opens a frame (pushes the base, base := count); 1, or 0 when full.
int ptr_stack_open();
// Closes the innermost frame; 1, or 0 with "ptr_stack underflow\n" (tag "POINTER") when empty.
int ptr_stack_close();
// Every global pointer variable and every registered local that holds old_mark now holds
// new_mark. The core calls it when it frees or dissolves a mark.
void ptr_stack_redirect(SyncMark* old_mark, SyncMark* new_mark);

// v := {-5, null}, registered in the current frame; 1, or 0 when the pointer stack is full.
int ptrvar_init(PointerVar& v);

// A procedure's local pointer variable: unbound and registered in the current frame from its
// construction. Declare it after the procedure's frame has been entered.
struct LocalPointer : PointerVar {
  LocalPointer() { ptrvar_init(*this); }
  ~LocalPointer();
  LocalPointer(const LocalPointer&) = delete;
  LocalPointer& operator=(const LocalPointer&) = delete;
};

}  // namespace korvan
