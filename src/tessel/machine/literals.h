// Decoding the literal lists that rules pass to matches and inserts.
//
// Ints and shorts are 2 bytes, big-endian sign and magnitude: magnitude ((b0 & 0x7F) << 8) | b1,
// negative when bit 7 of b0 is set (0x80 0x05 is -5; there is a negative zero). A float item is a
// length byte followed by that many bytes of decimal text. A typed list starts with its type
// byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvan {

enum class ListType : std::uint8_t {
  character = 0xC7,
  short_int = 0xC8,
  integer = 0xC9,
  real = 0xCA
};

std::int16_t decode_int(std::uint8_t b0, std::uint8_t b1);

// Reads one float item at pos, advancing pos past it; 0.0 for a malformed or cut item.
double decode_float_item(std::span<const std::uint8_t> items, std::size_t& pos);

// One decoded item of a literal list, as a value of the list's type.
struct LiteralItem {
  std::int16_t type;  // ValueType code: -1 char, -2 short, -3 int, -4 double
  union {
    std::uint8_t character;
    std::int16_t integer;
    double real;
  };
};

// Walks the items of a list: value bytes, 2-byte ints (as short or int), float items, or a
// typed list whose type byte has been checked.
class LiteralReader {
 public:
  LiteralReader(std::span<const std::uint8_t> bytes, std::int16_t type)
      : bytes_(bytes), type_(type) {}
  bool done() const { return pos_ >= bytes_.size(); }
  LiteralItem next();

 private:
  std::span<const std::uint8_t> bytes_;
  std::int16_t type_;
  std::size_t pos_ = 0;
};

// The ValueType code of a typed list's type byte, or 0 when it names no type.
std::int16_t list_value_type(std::uint8_t type_byte);

}  // namespace korvan
