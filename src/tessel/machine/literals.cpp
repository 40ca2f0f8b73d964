/*
 * Turns the literal bytes of a rule into typed values. A LiteralReader holds a position in its
 * list, and each next() decodes one item in the form its type calls for and moves past it. next()
 * reads its first byte unchecked for ints and characters, so done() must have returned false just
 * before.
 */
#include "tessel/machine/literals.h"

#include <cstdlib>
#include <cstring>

#include "tessel/core/typed_ref.h"

namespace korvan {

std::int16_t decode_int(std::uint8_t b0, std::uint8_t b1) {
  // Seven bits and eight give at most 32767, so either sign fits: 0x81 0x02 is magnitude 258 and
  // yields -258.
  const int magnitude = ((b0 & 0x7F) << 8) | b1;
  return static_cast<std::int16_t>((b0 & 0x80) != 0 ? -magnitude : magnitude);
}

double decode_float_item(std::span<const std::uint8_t> items, std::size_t& pos) {
  if (pos >= items.size()) return 0.0;
  const std::size_t length = items[pos++];
  const std::size_t n = length < items.size() - pos ? length : items.size() - pos;
  char text[64] = {};
  // At most 63 bytes are copied into the zeroed buffer, which keeps the text terminated for
  // strtod. pos still moves past the full item.
  std::memcpy(text, items.data() + pos, n < sizeof text - 1 ? n : sizeof text - 1);
  pos += n;
  return std::strtod(text, nullptr);
}

std::int16_t list_value_type(std::uint8_t type_byte) {
  switch (static_cast<ListType>(type_byte)) {
    case ListType::character:
      return type_code(ValueType::character);
    case ListType::short_int:
      return type_code(ValueType::short_int);
    case ListType::integer:
      return type_code(ValueType::integer);
    case ListType::real:
      return type_code(ValueType::real);
  }
  return 0;
}

// A cut-off 2-byte item (an odd byte count) reads its missing byte as 0.
LiteralItem LiteralReader::next() {
  LiteralItem item{};
  item.type = type_;
  switch (type_) {
    case type_code(ValueType::character):
      item.character = bytes_[pos_++];
      break;
    case type_code(ValueType::real):
      item.real = decode_float_item(bytes_, pos_);
      break;
    default: {
      const std::uint8_t b0 = bytes_[pos_++];
      const std::uint8_t b1 = pos_ < bytes_.size() ? bytes_[pos_++] : 0;
      item.integer = decode_int(b0, b1);
    }
  }
  return item;
}

}  // namespace korvan
