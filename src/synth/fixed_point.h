// The integer arithmetic of the filters, written so that it never has undefined behaviour.
//
// The filters compute in 32-bit two's complement: products and sums wrap, and every right shift
// rounds toward zero (a negative value is negated, shifted and negated back), which is exactly
// what integer division by a power of two does. Conversions from floating point truncate toward
// zero; a value beyond the target's range saturates and NaN gives 0, where a bare cast would be
// undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvan {

inline std::int32_t wrap(std::uint32_t u) { return static_cast<std::int32_t>(u); }
inline std::uint32_t bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

inline std::int32_t wrap_mul(std::int32_t a, std::int32_t b) { return wrap(bits(a) * bits(b)); }
inline std::int32_t wrap_add(std::int32_t a, std::int32_t b) { return wrap(bits(a) + bits(b)); }

// a·x + b·y + c·z, wrapping at 32 bits.
// The sum is formed in 64 bits and cut to 32, which is the same as wrapping every step, and keeps
// the compiler to plain scalar multiplies, faster here than packing the three into a vector.
inline std::int32_t wrap_dot3(std::int32_t a, std::int32_t x, std::int32_t b, std::int32_t y,
                              std::int32_t c, std::int32_t z) {
  const auto product = [](std::int32_t p, std::int32_t q) {
    return static_cast<std::uint64_t>(std::int64_t{p} * q);  // at most 2^62 in magnitude
  };
  return wrap(static_cast<std::uint32_t>(product(a, x) + product(b, y) + product(c, z)));
}

// v >> n rounding toward zero.
template <int n>
inline std::int32_t shift_down(std::int32_t v) {
  return v / (std::int32_t{1} << n);
}

template <class Int>
inline Int truncate_to(double v) {
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (std::isnan(v)) return 0;
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

inline std::int32_t trunc32(double v) { return truncate_to<std::int32_t>(v); }
inline std::int16_t trunc16(double v) { return truncate_to<std::int16_t>(v); }

// The synthesizer's decibels: 0 dB means silence, not unity.
inline double db_to_linear(double db) { return db == 0.0 ? 0.0 : std::pow(10.0, 0.05 * db); }

}  // namespace korvan
