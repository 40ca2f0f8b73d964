/*
 * Converts UTF-8 text to ASCII in one pass. engine_text handles printable ASCII, tabs and line
 * ends itself and gives the rest to decode, which moves the position past what it read; ascii_form
 * then looks the code up in two tables. A code with no entry is left out and named by
 * note_skipped. Malformed bytes take the same path, as values above the Unicode range.
 */
#include "text_input.h"

#include <cstdint>
#include <cstdio>

namespace say {
namespace {

// ASCII forms of U+00C0 to U+00FF.
constexpr const char* kLatin1Letters[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y"};

struct Replacement {
  char32_t code;
  const char* ascii;
};

// Punctuation and the letters of Latin Extended-A that texts commonly carry.
constexpr Replacement kReplacements[] = {
    {0x00A0, " "},  {0x00AB, "\""}, {0x00BB, "\""}, {0x00B4, "'"},  {0x0152, "OE"}, {0x0153, "oe"},
    {0x0160, "S"},  {0x0161, "s"},  {0x017D, "Z"},  {0x017E, "z"},  {0x0178, "Y"},  {0x0141, "L"},
    {0x0142, "l"},  {0x010C, "C"},  {0x010D, "c"},  {0x0106, "C"},  {0x0107, "c"},  {0x0158, "R"},
    {0x0159, "r"},  {0x011A, "E"},  {0x011B, "e"},  {0x0143, "N"},  {0x0144, "n"},  {0x015A, "S"},
    {0x015B, "s"},  {0x0179, "Z"},  {0x017A, "z"},  {0x017B, "Z"},  {0x017C, "z"},  {0x0131, "i"},
    {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},
    {0x2212, "-"},  {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},  {0x201B, "'"},  {0x2032, "'"},
    {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x201F, "\""}, {0x2033, "\""}, {0x2026, "..."},
    {0x2022, "*"},  {0x2009, " "},  {0x200A, " "},  {0x2002, " "},  {0x2003, " "},  {0x202F, " "}};

const char* ascii_form(char32_t c) {
  if (c >= 0xC0 && c <= 0xFF) return kLatin1Letters[c - 0xC0];
  for (const Replacement& r : kReplacements) {
    if (r.code == c) return r.ascii;
  }
  return nullptr;
}

// Decodes one UTF-8 sequence at text[i]; advances i. An invalid byte is returned alone, as a
// value no replacement knows.
char32_t decode(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // Control characters, stray continuation bytes and leads from 0xF8 up end here. 0x110000 is one
  // past the last code point, so the sum cannot be mistaken for a character, and note_skipped can
  // subtract it again.
  if (lead < 0xC0 || lead >= 0xF8) return 0x110000 + lead;
  // The shifted mask drops the length bits of the lead byte. For C3 A9, extra is 1, 0xC3 & 0x1F is
  // 3, and (3 << 6) | 0x29 gives U+00E9.
  char32_t c = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The byte that breaks a sequence is not consumed: in E2 80 41 the "A" is read next as a
    // normal character, and only byte 0xE2 is reported.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      return 0x110000 + lead;
    }
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

void note_skipped(char32_t c, std::string* skipped) {
  if (skipped == nullptr) return;
  char name[16];
  if (c >= 0x110000) {
    std::snprintf(name, sizeof name, "byte 0x%02X", static_cast<unsigned>(c - 0x110000));
  } else {
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  }
  if (!skipped->empty()) *skipped += ' ';
  *skipped += name;
}

}  // namespace

std::string engine_text(std::string_view utf8, std::string* skipped) {
  std::string out;
  out.reserve(utf8.size() + 8);
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    if (c == '\t' || c == '\r') {
      out += ' ';
      ++i;
    } else if (c == '^' || c == '\\') {
      out += '\\';
      out += c;
      ++i;
    } else if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
      // A byte from 0x80 up fails one of the two range tests whether char is signed or not, and so
      // goes to decode.
      out += c;
      ++i;
    } else if (const char32_t code = decode(utf8, i); const char* ascii = ascii_form(code)) {
      out += ascii;
    } else {
      note_skipped(code, skipped);
    }
  }
  return out;
}

}  // namespace say
