// Small string routines: escaped literals in place, and a strict 16-bit integer parser.
#pragma once

#include <cstdint>

namespace korvan {

// Resolves the escapes of a literal in place. When quote is nonzero the text must start with it
// (else -1) and it is skipped. The characters up to end (or the end of the text) are copied to
// the start of the text with a backslash followed by 1 to 3 octal digits giving that code, \b,
// \f, \n, \r and \t their controls, and a backslash before any other character giving that
// character; a backslash that ends the text stays. The result is NUL-terminated. Returns its
// length.
int unescape_literal(char* text, char quote, char end);

// Accepts an optional minus sign, optional spaces, at least one digit, optional spaces and
// nothing more, within -32767..32767: sets *out and returns 1. Otherwise 0 (*out may then hold
// a partial value).
int parse_int16(const char* text, std::int16_t* out);

// Copies at most n characters into destination (n + 1 bytes); when the source is longer, the
// last three copied characters (as many as there are) become dots.
void truncate_with_dots(char* destination, const char* source, int n);

}  // namespace korvan
