// Streams, fields and the generated accessors of the tessel's token records.
//
// A token's data is a packed record of its stream's fields (no padding; a double may sit at any
// byte offset, so fields are read and written with memcpy through the accessors). Every stream
// and field below comes from schema_table.h; no other code knows a field's position.
//
// For every field there is a getter and a setter, for example
//   std::uint8_t* get_phone_stress(std::uint8_t* data);       // pointer to the field
//   void set_klatt_stretch_fac(std::uint8_t* data, const void* value);
// The setter copies the field's width (1, 2 or 8 bytes) from value: no conversion, no range check.
// The same functions are reachable by field number through the stream descriptor.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "tessel/core/schema_table.h"

namespace korvan {

enum class Stream : std::uint8_t {
#define KORVAN_STREAM_ENUM(s, fields) s,
  KORVAN_STREAM_LIST(KORVAN_STREAM_ENUM)
#undef KORVAN_STREAM_ENUM
};

inline constexpr int kStreamCount = static_cast<int>(Stream::Ms) + 1;
static_assert(kStreamCount == 39);

constexpr int index_of(Stream s) { return static_cast<int>(s); }
constexpr Stream stream_at(int i) { return static_cast<Stream>(i); }

// The type of a field; also the negative type codes of typed values.
enum class FieldType : std::int16_t { enum8 = -1, enum16 = -2, int16 = -3, real = -4 };

constexpr int field_width(FieldType t) {
  switch (t) {
    case FieldType::enum8:
      return 1;
    case FieldType::enum16:
    case FieldType::int16:
      return 2;
    case FieldType::real:
      return 8;
  }
  return 0;
}

// The undefined value of each kind of field. Only field 0 of a stream admits GAP specially.
inline constexpr std::int16_t kGapInt = -32767;  // 0x8001
inline constexpr double kGapReal = std::numeric_limits<double>::min();
inline constexpr std::uint8_t kGapEnum = 0;

// The compiled-in form of one field, as written in schema_table.h.
struct FieldDef {
  const char* name;
  FieldType type;
  int slot;
  std::span<const char* const> value_names;
  double default_value;
};

namespace schema_detail {

inline constexpr std::span<const char* const> none{};

#define KORVAN_FIELD_DEF(s, f, type, slot, names, dflt) \
  FieldDef{#f, FieldType::type, slot, names, dflt},
#define KORVAN_STREAM_DEFS(s, FIELDS) \
  inline constexpr FieldDef s##_fields[] = {FIELDS(KORVAN_FIELD_DEF, s)};
KORVAN_STREAM_LIST(KORVAN_STREAM_DEFS)
#undef KORVAN_STREAM_DEFS
#undef KORVAN_FIELD_DEF

#define KORVAN_FIELD_NUMBER(s, f, type, slot, names, dflt) s##_##f##_number,
#define KORVAN_STREAM_NUMBERS(s, FIELDS) \
  enum s##_field_numbers : int{FIELDS(KORVAN_FIELD_NUMBER, s)};
KORVAN_STREAM_LIST(KORVAN_STREAM_NUMBERS)
#undef KORVAN_STREAM_NUMBERS
#undef KORVAN_FIELD_NUMBER

inline constexpr std::span<const FieldDef> kStreamFields[] = {
#define KORVAN_STREAM_SPAN(s, fields) s##_fields,
    KORVAN_STREAM_LIST(KORVAN_STREAM_SPAN)
#undef KORVAN_STREAM_SPAN
};

inline constexpr const char* kStreamNames[] = {
#define KORVAN_STREAM_NAME(s, fields) #s,
    KORVAN_STREAM_LIST(KORVAN_STREAM_NAME)
#undef KORVAN_STREAM_NAME
};

// Bytes before field f in the packed record: the widths of the fields stored ahead of it.
constexpr int offset_of(std::span<const FieldDef> defs, int f) {
  int offset = 0;
  for (const FieldDef& d : defs) {
    if (d.slot < defs[f].slot) offset += field_width(d.type);
  }
  return offset;
}

constexpr int record_size_of(std::span<const FieldDef> defs) {
  int size = 0;
  for (const FieldDef& d : defs) size += field_width(d.type);
  return size;
}

template <Stream S, int F>
inline constexpr int kOffset = offset_of(kStreamFields[static_cast<int>(S)], F);

}  // namespace schema_detail

// Field numbers by name: Field::phone_stress is 9, Field::klatt_sr is 4. Each stream numbers its
// own fields from 0 (field 0 is always `name`), so values repeat across streams.
enum class Field : std::uint8_t {
#define KORVAN_FIELD_ENUM(s, f, type, slot, names, dflt) s##_##f = schema_detail::s##_##f##_number,
#define KORVAN_STREAM_FIELD_ENUM(s, FIELDS) FIELDS(KORVAN_FIELD_ENUM, s)
  KORVAN_STREAM_LIST(KORVAN_STREAM_FIELD_ENUM)
#undef KORVAN_STREAM_FIELD_ENUM
#undef KORVAN_FIELD_ENUM
};

constexpr int index_of(Field f) { return static_cast<int>(f); }

// Compile-time layout of a stream's record.
constexpr int record_size(Stream s) {
  return schema_detail::record_size_of(schema_detail::kStreamFields[index_of(s)]);
}
constexpr int field_offset(Stream s, int f) {
  return schema_detail::offset_of(schema_detail::kStreamFields[index_of(s)], f);
}
constexpr int field_count(Stream s) {
  return static_cast<int>(schema_detail::kStreamFields[index_of(s)].size());
}

// The generated accessors, get_<stream>_<field> and set_<stream>_<field>.
#define KORVAN_ACCESSORS(s, f, type, slot, names, dflt)                        \
  inline std::uint8_t* get_##s##_##f(std::uint8_t* data) {                     \
    return data + schema_detail::kOffset<Stream::s, index_of(Field::s##_##f)>; \
  }                                                                            \
  inline void set_##s##_##f(std::uint8_t* data, const void* value) {           \
    std::memcpy(get_##s##_##f(data), value, field_width(FieldType::type));     \
  }
#define KORVAN_STREAM_ACCESSORS(s, FIELDS) FIELDS(KORVAN_ACCESSORS, s)
KORVAN_STREAM_LIST(KORVAN_STREAM_ACCESSORS)
#undef KORVAN_STREAM_ACCESSORS
#undef KORVAN_ACCESSORS

using FieldGetter = std::uint8_t* (*)(std::uint8_t* data);
using FieldSetter = void (*)(std::uint8_t* data, const void* value);

struct FieldDescriptor {
  const char* name;
  const char* print_format;        // "%d", "%g", or "" for an enumerated field
  const char* const* value_names;  // enumerated fields only
  std::int16_t value_count;        // 0 for numbers
  FieldType type;
  std::uint8_t gap_allowed;  // 1 for field 0 only
  std::uint16_t offset;      // bytes into the record
};

struct StreamDescriptor {
  const char* name;
  const FieldDescriptor* fields;
  const FieldGetter* getters;
  const FieldSetter* setters;
  const std::uint8_t* inherent;        // inherent-feature rows, or null
  const std::uint8_t* default_record;  // copied into every new token
  std::int16_t field_count;
  std::int16_t record_size;
  std::int16_t inherent_stride;  // bytes from one inherent row to the next
  std::int16_t inherent_width;   // bytes copied from a row onto the record's start
  std::int16_t single_char;      // every value name of field 0 is one character
  char left_quote;
  char right_quote;
  std::uint8_t time_stream;
  std::int16_t interpolation_mode;
  std::uint8_t amplitude;
};

const StreamDescriptor& stream_descriptor(Stream s);

// Schema queries. Field numbers f must be below get_field_count(s).
std::uint8_t get_stream_count();
std::int16_t get_field_count(Stream s);
const char* get_stream_name(Stream s);
const char* stream_name(Stream s);
const char* get_field_name(Stream s, int f);
FieldType stream_value_type(Stream s);
int is_single_char_stream(Stream s);
int is_time_stream(Stream s);
int is_name_valued_field(Stream s, int f);

// The inherent widths are compiled into the descriptors; kept as the start-up step that the
// memory set-up calls.
void set_inherent_widths();

// Fills a whole record from a value of field 0's type: the default record, then field 0, then
// (for `inp` and `phone`) the value's inherent row over the start of the record.
void set_token_value(Stream s, std::uint8_t* data, const void* value);

// Field 0 is GAP: the GAP double, 0x8001, or enumerated value 0.
int record_is_gap(Stream s, const std::uint8_t* data);
// Field 0 as int16 when s is a time stream with an int16 value; otherwise -1.
int record_time_value(Stream s, const std::uint8_t* data);

// Text of field f of a record: "%d"/"%g" for numbers, "GAP" for a GAP field 0, the value name
// for an enumerated field ("---" for "undefined", "' '" for a single blank). The text lives in
// one static buffer that the next call overwrites.
const char* format_record_field(Stream s, const std::uint8_t* data, int f);

// Whether text is (a prefix of) a valid value of the field, or c can begin one.
int is_value_text(Stream s, int f, const char* text);
int can_begin_value(Stream s, int f, char c);

// Parses text as a value of field f. On success (1) *canonical is the canonical text and *value
// points to a static holding the value in the field's own type (a byte, int16 or double), valid
// until the next call. An enumerated text selects the first value whose name begins with it;
// the unique form fails when more than one value matches.
int parse_field_value(Stream s, int f, const char* text, const char** canonical,
                      const void** value);
int parse_field_value_unique(Stream s, int f, const char* text, const char** canonical,
                             const void** value);

// Iterates over the value names of field f that begin with text (all names for null or "";
// also "undefined" for a text made only of '-'). One iteration at a time; a new first call
// restarts it. Returns null at the end.
const char* value_names_first(Stream s, int f, const char* text);
const char* value_names_next();

// Clears the static buffers and iteration state, for tests.
void reset_schema_state();

}  // namespace korvan
