// A reference to one typed value: a rule variable, a token field, a constant or a whole token.
#pragma once

#include <cstdint>

namespace korvan {

// Negative type codes; 0 to 38 mean a whole token record of that stream.
enum class ValueType : std::int16_t {
  character = -1,  // one byte (an enumerated value)
  short_int = -2,  // int16 enumeration
  integer = -3,    // int16
  real = -4,       // double
  mark = -5,       // SyncMark*
};

struct TypedRef {
  void* value = nullptr;
  std::int16_t type = 0;
  std::uint8_t gap_allowed = 0;  // the value is a token field whose descriptor admits GAP
};

constexpr std::int16_t type_code(ValueType t) { return static_cast<std::int16_t>(t); }

}  // namespace korvan
