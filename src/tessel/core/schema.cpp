// The stream descriptors, built at compile time from schema_table.h.
#include "tessel/core/schema.h"

#include <array>
#include <bit>
#include <cstring>

#include "tessel/core/inherent.h"

namespace korvan {
namespace {

using schema_detail::kStreamFields;

constexpr const char* print_format_of(FieldType t) {
  switch (t) {
    case FieldType::int16:
      return "%d";
    case FieldType::real:
      return "%g";
    default:
      return "";
  }
}

// The result is an array with one descriptor per field, in field-number order. Its offsets follow
// the slots instead: fields of widths 1, 8 and 2 in slots 0, 2 and 1 lie at offsets 0, 3 and 1.
template <int S>
constexpr auto make_field_descriptors() {
  constexpr std::size_t n = kStreamFields[S].size();
  std::array<FieldDescriptor, n> out{};
  for (std::size_t f = 0; f < n; ++f) {
    // Must stay a reference to the static table, whose name pointers are copied into the
    // descriptor and outlive this function.
    const FieldDef& d = kStreamFields[S][f];
    out[f] = {d.name,
              print_format_of(d.type),
              d.value_names.data(),
              static_cast<std::int16_t>(d.value_names.size()),
              d.type,
              static_cast<std::uint8_t>(f == 0 ? 1 : 0),
              static_cast<std::uint16_t>(schema_detail::offset_of(kStreamFields[S], int(f)))};
  }
  return out;
}

// Builds the packed bytes that set_token_value copies, each field at its own offset. They are in
// the machine's byte order, because the accessors move values with plain memcpy.
template <int S>
constexpr auto make_default_record() {
  std::array<std::uint8_t, record_size(stream_at(S))> out{};
  for (int f = 0; f < field_count(stream_at(S)); ++f) {
    const FieldDef& d = kStreamFields[S][f];
    const int at = field_offset(stream_at(S), f);
    if (d.type == FieldType::real) {
      // bit_cast is used because memcpy cannot run in a constant expression.
      const auto bytes = std::bit_cast<std::array<std::uint8_t, 8>>(d.default_value);
      for (int i = 0; i < 8; ++i) out[at + i] = bytes[i];
    } else if (field_width(d.type) == 2) {
      const auto v = static_cast<std::int16_t>(d.default_value);
      const auto bytes = std::bit_cast<std::array<std::uint8_t, 2>>(v);
      out[at] = bytes[0];
      out[at + 1] = bytes[1];
    } else {
      out[at] = static_cast<std::uint8_t>(d.default_value);
    }
  }
  return out;
}

// Every value name of field 0 but GAP is one character.
constexpr bool single_char_names(int s) {
  const FieldDef& d = kStreamFields[s][0];
  // A numeric field has no value names and a field with GAP alone has nothing to test, so neither
  // counts as single-character.
  if (d.value_names.size() < 2) return false;
  for (std::size_t v = 1; v < d.value_names.size(); ++v) {
    // The first character is tested before the second, so an empty name is not read past its end.
    if (d.value_names[v][0] == '\0' || d.value_names[v][1] != '\0') return false;
  }
  return true;
}

// Getters, setters and field definitions all expand the same field list, so one field number
// indexes all three tables.
#define KORVAN_GETTER(s, f, type, slot, names, dflt) &get_##s##_##f,
#define KORVAN_SETTER(s, f, type, slot, names, dflt) &set_##s##_##f,
// The tables are named objects with static storage because the descriptors keep pointers to them,
// which constant initialisation allows only for such objects.
#define KORVAN_STREAM_TABLES(s, FIELDS)                                           \
  constexpr FieldGetter s##_getters[] = {FIELDS(KORVAN_GETTER, s)};               \
  constexpr FieldSetter s##_setters[] = {FIELDS(KORVAN_SETTER, s)};               \
  constexpr auto s##_descriptors = make_field_descriptors<index_of(Stream::s)>(); \
  constexpr auto s##_defaults = make_default_record<index_of(Stream::s)>();
KORVAN_STREAM_LIST(KORVAN_STREAM_TABLES)
#undef KORVAN_STREAM_TABLES
#undef KORVAN_SETTER
#undef KORVAN_GETTER

constexpr const std::uint8_t* inherent_of(Stream s) {
  if (s == Stream::inp) return kInpInherentRows.data();
  if (s == Stream::phone) return kPhoneInherentRows.data();
  return nullptr;
}

// 0 goes with the null rows of inherent_of; a stream given rows there needs its width here too.
constexpr std::int16_t inherent_width_of(Stream s) {
  if (s == Stream::inp) return kInpRowWidth;
  if (s == Stream::phone) return kPhoneRowWidth;
  return 0;
}

// The values are positional and must keep the member order of StreamDescriptor. The inherent width
// appears twice, as stride and as copy length, because the rows follow one another without a gap.
#define KORVAN_DESCRIPTOR(s, FIELDS)                                              \
  StreamDescriptor{                                                               \
      #s,                                                                         \
      s##_descriptors.data(),                                                     \
      s##_getters,                                                                \
      s##_setters,                                                                \
      inherent_of(Stream::s),                                                     \
      s##_defaults.data(),                                                        \
      static_cast<std::int16_t>(field_count(Stream::s)),                          \
      static_cast<std::int16_t>(record_size(Stream::s)),                          \
      inherent_width_of(Stream::s),                                               \
      inherent_width_of(Stream::s),                                               \
      single_char_names(index_of(Stream::s)) ? std::int16_t{1} : std::int16_t{0}, \
      Stream::s == Stream::inp ? '|' : '\'',                                      \
      Stream::s == Stream::inp ? '|' : '\'',                                      \
      Stream::s == Stream::Ms ? std::uint8_t{1} : std::uint8_t{0},                \
      1,                                                                          \
      Stream::s == Stream::AV || Stream::s == Stream::AF ? std::uint8_t{1} : std::uint8_t{0}},

// The Stream enumerators expand from the same list, so index_of(s) finds the descriptor of s
// whatever order the list has.
constexpr StreamDescriptor kDescriptors[kStreamCount] = {KORVAN_STREAM_LIST(KORVAN_DESCRIPTOR)};
#undef KORVAN_DESCRIPTOR

}  // namespace

// s is not range-checked, so it must be a real stream; the queries below rely on this as well.
const StreamDescriptor& stream_descriptor(Stream s) { return kDescriptors[index_of(s)]; }

std::uint8_t get_stream_count() { return kStreamCount; }
std::int16_t get_field_count(Stream s) { return stream_descriptor(s).field_count; }
const char* get_stream_name(Stream s) { return stream_descriptor(s).name; }
const char* stream_name(Stream s) { return stream_descriptor(s).name; }
const char* get_field_name(Stream s, int f) { return stream_descriptor(s).fields[f].name; }
FieldType stream_value_type(Stream s) { return stream_descriptor(s).fields[0].type; }
int is_single_char_stream(Stream s) { return stream_descriptor(s).single_char; }
int is_time_stream(Stream s) { return stream_descriptor(s).time_stream; }

int is_name_valued_field(Stream s, int f) {
  const FieldType t = stream_descriptor(s).fields[f].type;
  return t == FieldType::enum8 || t == FieldType::enum16 ? 1 : 0;
}

void set_inherent_widths() {}

// The three layers go on in order, each over the last. The default record covers every byte and so
// must come first, or it would wipe out field 0; the inherent row has the last word on the bytes
// it covers. `value` must point to a value of field 0's own type, since nothing is converted.
void set_token_value(Stream s, std::uint8_t* data, const void* value) {
  const StreamDescriptor& d = stream_descriptor(s);
  std::memcpy(data, d.default_record, d.record_size);
  d.setters[0](data, value);
  if (d.inherent == nullptr) return;
  int row = 0;
  if (d.fields[0].type == FieldType::enum8) {
    row = *static_cast<const std::uint8_t*>(value);
  } else if (d.fields[0].type == FieldType::enum16) {
    std::int16_t v;
    // memcpy reads the value without requiring `value` to be aligned for an int16.
    std::memcpy(&v, value, sizeof v);
    row = v;
  } else {
    // A numeric field 0 names no row, so the record stays at its defaults plus field 0.
    return;
  }
  // The enumerated value is the row number: with a stride of 20, value 3 copies from byte 60 and
  // GAP, 0, copies the first row. The value is not checked, so it must have a row in the table.
  std::memcpy(data, d.inherent + row * d.inherent_stride, d.inherent_width);
}

}  // namespace korvan
