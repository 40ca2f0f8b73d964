/*
 * Converts samples to and from mu-law bytes through two tables that encode and decode fill at
 * compile time. The 8-bit functions go through the 16-bit ones.
 */
#include "sound/mulaw.h"

#include <array>

namespace korvan {
namespace {

constexpr int kBias = 0x84;
// 32635 + 132 is 32767, so the biased magnitude stays within 15 bits and exponent 7 is enough.
constexpr int kClip = 32635;

constexpr std::uint8_t encode(int s) {
  const int sign = s < 0 ? 0x80 : 0;
  int magnitude = s < 0 ? -s : s;
  if (magnitude > kClip) magnitude = kClip;
  magnitude += kBias;
  // Finds the highest set bit. For 1000 the biased magnitude is 1132, the exponent 3 and the
  // mantissa 1, so the code is 0xCE, which decodes to 988.
  int exponent = 7;
  while (exponent > 0 && (magnitude & (0x80 << exponent)) == 0) --exponent;
  const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
  return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

constexpr std::int16_t decode(std::uint8_t code) {
  const int u = static_cast<std::uint8_t>(~code);
  const int exponent = (u >> 4) & 0x07;
  const int magnitude = ((((u & 0x0F) << 3) + kBias) << exponent) - kBias;
  return static_cast<std::int16_t>((u & 0x80) != 0 ? -magnitude : magnitude);
}

// Index i holds the code of the 16-bit value i * 4, read as a signed sample.
constexpr std::array<std::uint8_t, 16384> kEncodeTable = [] {
  std::array<std::uint8_t, 16384> table{};
  for (int i = 0; i < 16384; ++i) table[i] = encode(static_cast<std::int16_t>(i * 4));
  return table;
}();

constexpr std::array<std::int16_t, 256> kDecodeTable = [] {
  std::array<std::int16_t, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = decode(static_cast<std::uint8_t>(i));
  return table;
}();

}  // namespace

std::uint8_t linear_to_mulaw(std::int16_t s) {
  // The cast makes the index non-negative. The two low bits are dropped, so -1 is encoded like -4.
  return kEncodeTable[static_cast<std::uint16_t>(s) >> 2];
}

std::uint8_t linear8_to_mulaw(std::int8_t b) {
  return linear_to_mulaw(static_cast<std::int16_t>(b * 256));
}

std::int16_t mulaw_to_linear(std::uint8_t u) { return kDecodeTable[u]; }

std::int8_t mulaw_to_linear8(std::uint8_t u) {
  return static_cast<std::int8_t>(mulaw_to_linear(u) >> 8);
}

}  // namespace korvan
