// Mu-law companding of 16-bit samples (the G.711 telephone law: bias 0x84, clipping at 32635, the
// code inverted). Encoding looks up the top 14 bits of the sample; decoding is a table of 256.
#pragma once

#include <cstdint>

namespace korvan {

// 0 gives 0xFF, -4 gives 0x7E, 32767 gives 0x80, -32768 gives 0x00.
std::uint8_t linear_to_mulaw(std::int16_t s);
// A signed 8-bit sample encoded as the 16-bit value b * 256.
std::uint8_t linear8_to_mulaw(std::int8_t b);
// 0xFF gives 0, 0x00 gives -32124.
std::int16_t mulaw_to_linear(std::uint8_t u);
// The high byte of the decoded sample.
std::int8_t mulaw_to_linear8(std::uint8_t u);

}  // namespace korvan
