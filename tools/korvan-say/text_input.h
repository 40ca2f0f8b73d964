// Turning a host's text into what the engine reads: plain ASCII, with the engine's two special
// characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace say {

// Tabs and carriage returns become blanks; accented letters, typographic quotes, dashes and
// the like (UTF-8) become their ASCII forms; a circumflex or backslash gets a backslash before
// it; any other character is dropped, and described in *skipped (one "U+00XX" per character,
// blank-separated).
std::string engine_text(std::string_view utf8, std::string* skipped);

}  // namespace say
