// Field values and their texts: formatting, checking and parsing by the schema's value names.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tessel/core/schema.h"

namespace korvan {
namespace {

// The buffers and iteration position that the text routines hand out (one instance).
struct SchemaTextState {
  // One buffer serves every formatted number, so a text from format_record_field lasts only until
  // the next number is formatted or the state is reset.
  char format_buffer[82];
  // Holds the last parsed value, with a member for each storage width. The plain and the unique
  // parser have separate copies, so a result of one survives a call of the other.
  struct Parsed {
    double real;
    std::int16_t integer;
    std::uint8_t byte;
  } parsed, parsed_unique;
  // The position of the single name iteration. text is the caller's pointer, not a copy, so it
  // must stay valid until the iteration ends.
  struct Iteration {
    const FieldDescriptor* field;
    const char* text;
    int next;
  } names;
};

SchemaTextState text_state;

SchemaTextState& state() { return text_state; }

// f is used as an index without a check; callers must pass a field number that exists in the
// stream.
const FieldDescriptor& field_of(Stream s, int f) { return stream_descriptor(s).fields[f]; }

bool is_enumerated(FieldType t) { return t == FieldType::enum8 || t == FieldType::enum16; }

// An empty text doesn't count as dashes, while a run of any length does: "-" and "-----" both
// stand for undefined.
bool all_dashes(const char* text) {
  if (*text == '\0') return false;
  for (; *text; ++text) {
    if (*text != '-') return false;
  }
  return true;
}

// Lets a value be abbreviated: text matches when the whole of it is a prefix of name. The empty
// text is a prefix of every name.
bool begins_with(const char* name, const char* text) {
  return std::strncmp(name, text, std::strlen(text)) == 0;
}

bool is_undefined(const char* name) { return std::strcmp(name, "undefined") == 0; }

bool has_undefined(const FieldDescriptor& d) {
  for (int v = 0; v < d.value_count; ++v) {
    if (is_undefined(d.value_names[v])) return true;
  }
  return false;
}

// errno is cleared first because strtod sets it on a range error but doesn't reset it on success.
// *end must be the terminator, so "1.5x" is refused.
bool read_real(const char* text, double* out) {
  if (*text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  *out = std::strtod(text, &end);
  return *end == '\0' && errno != ERANGE;
}

// A signed long in automatic base ("0x1F", "010" is 8), within int16.
bool read_int(const char* text, std::int16_t* out) {
  if (*text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 0);
  // The int16 limits are tested on the long, before narrowing: 40000 is refused here, where the
  // cast would store -25536.
  if (*end != '\0' || errno == ERANGE || v < -32768 || v > 32767) return false;
  *out = static_cast<std::int16_t>(v);
  return true;
}

// An enum8 value is read unsigned, 0 to 255, but an enum16 value is signed and can be negative, so
// users of the result as an index need both bounds.
int enum_value(const FieldDescriptor& d, const std::uint8_t* at) {
  if (d.type == FieldType::enum8) return *at;
  std::int16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// For output that people read: a value named by a single space would be invisible, so it is shown
// in quotes.
const char* written_name(const char* name) {
  if (is_undefined(name)) return "---";
  if (std::strcmp(name, " ") == 0) return "' '";
  return name;
}

// Unlike written_name, leaves the single space unquoted.
const char* canonical_name(const char* name) { return is_undefined(name) ? "---" : name; }

// Stores value number v in the field's own width; returns the address of the stored value.
const void* store_enum(SchemaTextState::Parsed& p, const FieldDescriptor& d, int v) {
  if (d.type == FieldType::enum8) {
    p.byte = static_cast<std::uint8_t>(v);
    return &p.byte;
  }
  p.integer = static_cast<std::int16_t>(v);
  return &p.integer;
}

// On failure *canonical and *value are left untouched. On success *canonical is the caller's own
// text, so "0x1F" isn't rewritten as 31, and *value points into p.
int parse_number(SchemaTextState::Parsed& p, const FieldDescriptor& d, const char* text,
                 const char** canonical, const void** value) {
  if (d.type == FieldType::real) {
    if (!read_real(text, &p.real)) return 0;
    *value = &p.real;
  } else {
    if (!read_int(text, &p.integer)) return 0;
    *value = &p.integer;
  }
  *canonical = text;
  return 1;
}

}  // namespace

void reset_schema_state() { state() = SchemaTextState{}; }

// Field 0 decides for the whole record. Its offset must come from the descriptor, since it needn't
// be stored first: name has slot 6 in inp and 9 in phone. For enumerated fields value 0 is the
// gap.
int record_is_gap(Stream s, const std::uint8_t* data) {
  const FieldDescriptor& d = field_of(s, 0);
  switch (d.type) {
    case FieldType::real: {
      double v;
      // memcpy reads the value without assuming that data is aligned for a double.
      std::memcpy(&v, data + d.offset, sizeof v);
      return v == kGapReal ? 1 : 0;
    }
    case FieldType::int16: {
      std::int16_t v;
      std::memcpy(&v, data + d.offset, sizeof v);
      return v == kGapInt ? 1 : 0;
    }
    case FieldType::enum8:
    case FieldType::enum16:
      return enum_value(d, data + d.offset) == 0 ? 1 : 0;
  }
  return 0;
}

// -1 means that the stream has no int16 time value.
int record_time_value(Stream s, const std::uint8_t* data) {
  const FieldDescriptor& d = field_of(s, 0);
  if (!is_time_stream(s) || d.type != FieldType::int16) return -1;
  std::int16_t v;
  std::memcpy(&v, data + d.offset, sizeof v);
  return v;
}

// The result is a literal, a name from the schema or the shared buffer, so the caller must not
// free it and should copy a number it wants to keep.
const char* format_record_field(Stream s, const std::uint8_t* data, int f) {
  const FieldDescriptor& d = field_of(s, f);
  char* out = state().format_buffer;
  const std::uint8_t* at = data + d.offset;
  switch (d.type) {
    case FieldType::real: {
      double v;
      std::memcpy(&v, at, sizeof v);
      if (d.gap_allowed && v == kGapReal) return "GAP";
      std::snprintf(out, sizeof state().format_buffer, d.print_format, v);
      return out;
    }
    case FieldType::int16: {
      std::int16_t v;
      std::memcpy(&v, at, sizeof v);
      if (d.gap_allowed && v == kGapInt) return "GAP";
      std::snprintf(out, sizeof state().format_buffer, d.print_format, v);
      return out;
    }
    case FieldType::enum8:
    case FieldType::enum16: {
      const int v = enum_value(d, at);
      if (v < 0 || v >= d.value_count) return "???";
      return written_name(d.value_names[v]);
    }
  }
  return "???";
}

int is_value_text(Stream s, int f, const char* text) {
  const FieldDescriptor& d = field_of(s, f);
  if (d.type == FieldType::real) {
    double v;
    return read_real(text, &v) ? 1 : 0;
  }
  if (d.type == FieldType::int16) {
    std::int16_t v;
    return read_int(text, &v) ? 1 : 0;
  }
  if (!is_enumerated(d.type)) return 0;
  // Dashes are a value only for a field whose table has an "undefined" entry; otherwise they are
  // compared as an ordinary prefix.
  if (all_dashes(text) && has_undefined(d)) return 1;
  for (int v = 0; v < d.value_count; ++v) {
    if (begins_with(d.value_names[v], text)) return 1;
  }
  return 0;
}

// Judges one character only, so it is looser than is_value_text: '-' passes for a number although
// more must follow.
int can_begin_value(Stream s, int f, char c) {
  const FieldDescriptor& d = field_of(s, f);
  const bool digit = c >= '0' && c <= '9';
  if (d.type == FieldType::real) return c == '-' || c == '.' || digit ? 1 : 0;
  if (d.type == FieldType::int16) return c == '-' || digit ? 1 : 0;
  if (!is_enumerated(d.type)) return 0;
  if (c == '-' && has_undefined(d)) return 1;
  for (int v = 0; v < d.value_count; ++v) {
    // The '\0' test keeps the terminator from matching an empty name.
    if (c != '\0' && d.value_names[v][0] == c) return 1;
  }
  return 0;
}

// An ambiguous abbreviation goes to the first match in table order. If "low" were value 1 and
// "long" value 2, "lo" would give 1 here, while parse_field_value_unique would refuse it. *value
// is overwritten by the next call.
int parse_field_value(Stream s, int f, const char* text, const char** canonical,
                      const void** value) {
  const FieldDescriptor& d = field_of(s, f);
  SchemaTextState::Parsed& p = state().parsed;
  // Without this test an empty text would match the first name and be taken as value 0.
  if (*text == '\0') return 0;
  if (!is_enumerated(d.type)) return parse_number(p, d, text, canonical, value);
  int found = -1;
  // The undefined entry is looked for first, so dashes select it even if an earlier name begins
  // with a dash.
  if (all_dashes(text)) {
    for (int v = 0; v < d.value_count && found < 0; ++v) {
      if (is_undefined(d.value_names[v])) found = v;
    }
  }
  for (int v = 0; v < d.value_count && found < 0; ++v) {
    if (begins_with(d.value_names[v], text)) found = v;
  }
  if (found < 0) return 0;
  *canonical = canonical_name(d.value_names[found]);
  *value = store_enum(p, d, found);
  return 1;
}

int parse_field_value_unique(Stream s, int f, const char* text, const char** canonical,
                             const void** value) {
  const FieldDescriptor& d = field_of(s, f);
  SchemaTextState::Parsed& p = state().parsed_unique;
  if (*text == '\0') return 0;
  if (!is_enumerated(d.type)) return parse_number(p, d, text, canonical, value);
  const bool dashes = all_dashes(text);
  int found = -1;
  int matches = 0;
  for (int v = 0; v < d.value_count; ++v) {
    const char* name = d.value_names[v];
    // Both tests share one condition, so a name that satisfies both is counted once and stays
    // unique.
    if ((dashes && is_undefined(name)) || begins_with(name, text)) {
      found = v;
      ++matches;
    }
  }
  if (matches != 1) return 0;
  *canonical = canonical_name(d.value_names[found]);
  *value = store_enum(p, d, found);
  return 1;
}

const char* value_names_first(Stream s, int f, const char* text) {
  // Replaces any iteration in progress, so two can't be interleaved.
  state().names = {&field_of(s, f), text, 0};
  return value_names_next();
}

const char* value_names_next() {
  SchemaTextState::Iteration& it = state().names;
  // After a reset no field is set, and the iteration simply yields nothing.
  if (it.field == nullptr) return nullptr;
  const bool any = it.text == nullptr || *it.text == '\0';
  const bool dashes = !any && all_dashes(it.text);
  while (it.next < it.field->value_count) {
    // next moves on before the test, so the following call resumes after the returned name. Names
    // come back raw: "undefined" isn't turned into dashes.
    const char* name = it.field->value_names[it.next++];
    if (any || begins_with(name, it.text) || (dashes && is_undefined(name))) return name;
  }
  return nullptr;
}

}  // namespace korvan
