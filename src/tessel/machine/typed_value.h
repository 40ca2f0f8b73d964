// Typed values: references, conversion on assignment, comparison and GAP-checked arithmetic.
//
// A TypedRef (typed_ref.h) says where a value lies and what type it has: a rule variable, a
// token field, a constant or a whole token. A value counts as GAP only when its reference allows
// GAP (a token field whose descriptor admits it); a variable holding 0x8001 is an ordinary int.
//
// Every comparison sets the one compare result of the machine (0 equal, 1 greater or different,
// 255 less), which the tests of value_ops.h read.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/typed_ref.h"
#include "tessel/machine/variables.h"

namespace korvan {

inline constexpr std::uint8_t kCompareEqual = 0;
inline constexpr std::uint8_t kCompareGreater = 1;  // also "different"
inline constexpr std::uint8_t kCompareLess = 255;

// The reference of a variable: its value and tag, or for a token variable with a selector the
// selected field. "Error in getting var type" (tag "LOC") and an empty reference for a bad tag.
TypedRef var_ref(VarCell* var);
// The reference of field f of a token record of stream s.
TypedRef field_ref(Stream s, std::uint8_t* data, int f);

void reset_selector(VarCell* var);
void reset_selector_2(VarCell* var);
void reset_selector_3(VarCell* var);

// dst := src converted to dst's type.
void assign_value(const TypedRef& dst, const TypedRef& src);
// Sets the compare result from a and b.
void compare_values(const TypedRef& a, const TypedRef& b);
int is_gap(const TypedRef& ref);
int field0_is_gap(const std::uint8_t* data, Stream s);
int types_compatible(const TypedRef& a, const TypedRef& b);

// a := a op b. A GAP operand reports "%s with GAP token" (tag "MEM") and computes anyway;
// dividing by zero reports "Can't divide a float by zero" and leaves a.
void add_values(const TypedRef& a, const TypedRef& b);
void subtract_values(const TypedRef& a, const TypedRef& b);
void multiply_values(const TypedRef& a, const TypedRef& b);
void divide_values(const TypedRef& a, const TypedRef& b);
void negate_value(const TypedRef& a);
int is_negative(const TypedRef& a);

// Bytes an undo record saves for a value of this type (the record size for a token).
int value_size(std::int16_t type);

// Reports "Can not allocate enough memory to continue." (tag "MEM"); returns 0.
int report_no_memory();

}  // namespace korvan
