// Characters of the host's text as input characters: one inp value per character code.
#pragma once

#include <cstdint>

#include "tessel/core/symbols.h"

namespace korvan {

// The inp value written as the one character c, or 0 (GAP) when c is none. A back-quote is
// always InpChar::backquote, never its twin.
std::uint8_t inp_value_of(unsigned char c);

// Reads the next character of wordsin into input_char, skipping newlines. False at the end of the
// text or on a flush request, and after reporting (under "TESLIO", which raises the abort flag) a
// character that is no input character.
bool read_input_char();

}  // namespace korvan
