// a := a op b on typed values. A float a computes in double precision; an int a computes in
// 16-bit arithmetic with an int b (wrapping, division truncating) and in double precision,
// truncated back, with a float b. GAP operands are reported and computed anyway.
#include <cstdint>

#include "tessel/io/error.h"
#include "tessel/machine/number.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

enum class Op { add, subtract, multiply, divide };

// Indexed by the numeric value of Op, so both lists must keep the same order.
constexpr const char* kOpNames[] = {"addition", "subtraction", "multiplication", "division"};

bool is_int(const TypedRef& r) { return r.type == type_code(ValueType::integer); }
bool is_real(const TypedRef& r) { return r.type == type_code(ValueType::real); }
// Anything not real is read as a 16-bit int, so callers check the type first; widening to double
// is exact.
double number(const TypedRef& r) { return is_real(r) ? read_f64(r.value) : read_i16(r.value); }

// T is int or double. With int, 16-bit operands cannot overflow before the result is narrowed: 300
// * 300 gives 90000, stored as 24464.
template <class T>
T apply(Op op, T x, T y) {
  switch (op) {
    case Op::add:
      return x + y;
    case Op::subtract:
      return x - y;
    case Op::multiply:
      return x * y;
    case Op::divide:
      return x / y;
  }
  return x;
}

// The result goes into a, whose type never changes. A null value or a type other than int or real
// leaves a untouched, without a report.
void operate(Op op, const TypedRef& a, const TypedRef& b) {
  if (a.value == nullptr || b.value == nullptr) return;
  if (!(is_int(a) || is_real(a)) || !(is_int(b) || is_real(b))) return;
  if (is_gap(a) != 0 || is_gap(b) != 0) {
    report_error("MEM", "%s with GAP token", kOpNames[static_cast<int>(op)]);
  }
  // number widens an int b, so this also catches integer zero before apply could divide by it; a
  // keeps its value.
  if (op == Op::divide && number(b) == 0.0) {
    report_error("MEM", "Can't divide a float by zero");
    return;
  }
  if (is_real(a)) {
    write_f64(a.value, apply(op, read_f64(a.value), number(b)));
  } else if (is_int(b)) {
    write_i16(a.value,
              static_cast<std::int16_t>(apply(op, int{read_i16(a.value)}, int{read_i16(b.value)})));
  } else {
    // With a = 7 and b = 0.5, multiplying gives 3.5 and stores 3; truncating b first would give 0.
    write_i16(a.value,
              truncate_int16(apply(op, static_cast<double>(read_i16(a.value)), read_f64(b.value))));
  }
}

}  // namespace

void add_values(const TypedRef& a, const TypedRef& b) { operate(Op::add, a, b); }
void subtract_values(const TypedRef& a, const TypedRef& b) { operate(Op::subtract, a, b); }
void multiply_values(const TypedRef& a, const TypedRef& b) { operate(Op::multiply, a, b); }
void divide_values(const TypedRef& a, const TypedRef& b) { operate(Op::divide, a, b); }

void negate_value(const TypedRef& a) {
  if (a.value == nullptr || !(is_int(a) || is_real(a))) return;
  if (is_gap(a) != 0) report_error("MEM", "%s with GAP token", "negation");
  if (is_real(a)) {
    write_f64(a.value, read_f64(a.value) * -1.0);
  } else {
    // Negating -32768 gives 32768 in int, which the cast wraps back to -32768.
    write_i16(a.value, static_cast<std::int16_t>(-read_i16(a.value)));
  }
}

int is_negative(const TypedRef& a) {
  if (a.value == nullptr || !(is_int(a) || is_real(a))) return 0;
  if (is_gap(a) != 0) report_error("MEM", "%s with GAP token", "negative test");
  return number(a) < 0 ? 1 : 0;
}

}  // namespace korvan
