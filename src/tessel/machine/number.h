// Reading and writing values at any byte offset, and the run time's float-to-int conversion.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tessel/core/schema.h"

namespace korvan {

struct SyncMark;

// The bytes of a stored sync-mark reference: the platform's pointer size.
inline constexpr std::size_t kMarkRefBytes = sizeof(void*);

inline std::uint8_t read_u8(const void* p) { return *static_cast<const std::uint8_t*>(p); }
inline std::int16_t read_i16(const void* p) {
  std::int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline double read_f64(const void* p) {
  double v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline SyncMark* read_mark(const void* p) {
  SyncMark* v;
  std::memcpy(&v, p, kMarkRefBytes);
  return v;
}
inline void write_i16(void* p, std::int16_t v) { std::memcpy(p, &v, sizeof v); }
inline void write_f64(void* p, double v) { std::memcpy(p, &v, sizeof v); }

inline bool is_gap_real(double x) { return x == kGapReal; }

// Truncation toward zero; values beyond the int range (and NaN) saturate instead of being
// undefined.
inline int truncate_int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}
// Truncation into 16 bits, wrapping like the int arithmetic of the rules.
inline std::int16_t truncate_int16(double x) { return static_cast<std::int16_t>(truncate_int(x)); }

}  // namespace korvan
