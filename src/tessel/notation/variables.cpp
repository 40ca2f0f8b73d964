/*
 * Converts between the bytes of a token record and double, using the offset and type in the
 * stream's descriptor, and copies whole records out of a stream.
 */
#include "tessel/notation/variables.h"

#include <cstring>

#include "tessel/machine/number.h"

namespace korvan {

double record_field(Stream s, const std::uint8_t* record, Field f) {
  const FieldDescriptor& d = stream_descriptor(s).fields[index_of(f)];
  const std::uint8_t* at = record + d.offset;
  switch (d.type) {
    case FieldType::enum8:
      return *at;
    case FieldType::enum16:
    case FieldType::int16: {
      std::int16_t v;
      // memcpy works at any offset, aligned for the type or not.
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    case FieldType::real: {
      double v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
  }
  return 0;
}

void set_record_field(Stream s, std::uint8_t* record, Field f, double value) {
  const FieldDescriptor& d = stream_descriptor(s).fields[index_of(f)];
  std::uint8_t* at = record + d.offset;
  switch (d.type) {
    // One unsigned byte: -1 stored here reads back as 255, while in an enum16 or int16 field it
    // stays -1.
    case FieldType::enum8:
      *at = static_cast<std::uint8_t>(truncate_int(value));
      break;
    case FieldType::enum16:
    case FieldType::int16: {
      std::int16_t v = truncate_int16(value);
      std::memcpy(at, &v, sizeof v);
      break;
    }
    case FieldType::real:
      std::memcpy(at, &value, sizeof value);
      break;
  }
}

bool copy_token_right_of(Stream s, const SyncMark* m, std::uint8_t* record) {
  // An empty mark links to another mark, not a token; a null link or a mark outside s ends the
  // search.
  while (m != nullptr && is_defined(m, s)) {
    Link l = right_link(m, s);
    if (l.is_token()) {
      std::memcpy(record, token_data(l.token()), record_size(s));
      return true;
    }
    m = l.mark();
  }
  return false;
}

}  // namespace korvan
