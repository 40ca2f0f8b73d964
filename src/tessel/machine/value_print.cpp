// Field values as text, for printing and for messages.
#include <cstdio>
#include <cstring>

#include "tessel/core/marks.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/text_utils.h"
#include "tessel/machine/number.h"
#include "tessel/machine/typed_input.h"

namespace korvan {

namespace {

// An index outside the name table yields an empty string, so a damaged or unset enum value prints
// as nothing instead of reading past the table.
const char* value_name(const FieldDescriptor& d, int index) {
  return index >= 0 && index < d.value_count ? d.value_names[index] : "";
}

}  // namespace

// The text is cut to fit size. The "undefined" check reads the finished buffer, so size must be at
// least 10 for that name to be recognised and replaced by "---".
void format_field(const std::uint8_t* data, Stream s, int f, char* buffer, std::size_t size) {
  const FieldDescriptor& d = stream_descriptor(s).fields[f];
  const std::uint8_t* p = data + d.offset;
  const char* name = nullptr;
  switch (d.type) {
    case FieldType::real: {
      const double x = read_f64(p);
      // The gap value counts as GAP just for fields that allow it; in other fields the same bits
      // print as an ordinary number.
      if (d.gap_allowed != 0 && is_gap_real(x)) {
        name = "GAP";
      } else {
        std::snprintf(buffer, size, "%g", x);
      }
      break;
    }
    case FieldType::int16: {
      const std::int16_t v = read_i16(p);
      if (d.gap_allowed != 0 && v == kGapInt) {
        name = "GAP";
      } else {
        std::snprintf(buffer, size, "%d", v);
      }
      break;
    }
    case FieldType::enum16:
      name = value_name(d, read_i16(p));
      break;
    case FieldType::enum8:
      name = value_name(d, p[0]);
      break;
  }
  if (name != nullptr) std::snprintf(buffer, size, "%s", name);
  if (std::strcmp(buffer, "undefined") == 0) std::snprintf(buffer, size, "---");
}

void print_field_values(int lfile, SyncMark* from, SyncMark* to, Stream s, int f, const char* sep) {
  const SyncMark* end = tessel_state().right;
  for (const SyncMark* m = from; m != nullptr && m != to && m != end;) {
    // A link in stream s leads either to a token, whose right mark continues the walk, or straight
    // to the next mark.
    const Link l = right_link(m, s);
    if (Token* t = l.token()) {
      char text[128] = {};
      format_field(token_data(t), s, f, text, sizeof text);
      if (text[0] == '\\') unescape_literal(text, 0, 0);
      lfile_write(lfile, text, false);
      lfile_write(lfile, sep, false);
      m = t->right;
    } else {
      m = l.mark();
    }
  }
  const std::size_t n = std::strlen(sep);
  char tail[2 * 64 + 1] = {};
  const std::size_t k = n < 64 ? n : 64;
  // Each value was followed by sep, so the last one is wiped by backing over it and writing
  // blanks: for ", " the tail is two backspaces and two spaces. At most 64 characters are wiped,
  // which is what tail has room for.
  std::memset(tail, '\b', k);
  std::memset(tail + k, ' ', k);
  lfile_write(lfile, tail, true);
}

void escape_for_message(const char* text, char* buffer, std::size_t room) {
  static constexpr const char* kLetters = "abtnvfr";
  std::size_t out = 0;
  buffer[0] = '\0';
  // Keeping 8 bytes in reserve lets the longest escape, six characters and its terminator, fit
  // whole. With room 20, copying stops once out reaches 12.
  for (const char* p = text; *p != '\0' && out + 8 < room; ++p) {
    // Unsigned, so that bytes from 128 up do not turn negative and fall into the control range
    // below.
    const auto c = static_cast<unsigned char>(*p);
    int written = 0;
    if (c >= 7 && c <= 13) {
      // Codes 7 to 13 index kLetters in order: a newline is 10, 10 - 7 = 3, giving 'n'.
      written = std::snprintf(buffer + out, room - out, "'\\%c'", kLetters[c - 7]);
    } else if (c < 32 || c == 127) {
      written = std::snprintf(buffer + out, room - out, "'\\x%2x'", c);
    } else {
      buffer[out] = static_cast<char>(c);
      buffer[out + 1] = '\0';
      written = 1;
    }
    out += static_cast<std::size_t>(written);
  }
}

}  // namespace korvan
