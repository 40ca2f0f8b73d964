// The items of the saved tessel file, shared by its writer and its reader.
//
// Layout: a header (an empty string and the numbers 0, 1, 0); the schema (per stream its name,
// field count and nonseq flag, per field its name, type, value count and GAP flag); then the
// sections, first the spine and then every stream, each a `}` and the section number followed by
// its marks and tokens from left to right; the end tags inside the last section.
#pragma once

#include <cstdint>

namespace korvan::saved_file {

inline constexpr std::int16_t kSpineSection = -2;
inline constexpr int kInSpineOnly = -2;  // lower: no stream below, only the spine
inline constexpr int kNone = -1;         // lower in the spine section; higher: none

enum Tag : std::uint8_t {
  kSection = '}',
  kMark = '|',
  kToken = '{',
  kEnd = 'y',
  kMarkNames = 'v',        // procedure pointers at the last mark
  kLeftNames = 'u',        // procedure pointers at ^left
  kRightNames = 't',       // procedure pointers at ^right
  kGlobalMarkNames = 'z',  // the same, globals first
  kGlobalLeftNames = 'x',
  kGlobalRightNames = 'w',
};

// Strings are NUL-ended; the reader takes at most this many characters before the NUL.
inline constexpr int kMaxString = 99;

// Raw numbers from 19001 to 32767 read as 20000 less (19001 is -999), which the writer must
// therefore never write.
inline constexpr int kShiftedLow = 19001;
inline constexpr int kShift = 20000;
inline std::int16_t decode_int16(std::uint16_t raw) {
  return raw >= kShiftedLow && raw <= 32767 ? static_cast<std::int16_t>(raw - kShift)
                                            : static_cast<std::int16_t>(raw);
}
inline bool survives_reading(int value) { return value < kShiftedLow || value > 32767; }

// Marks are found by their number within 14 bits.
inline constexpr int kMarkNumberMask = 0x3FFF;

}  // namespace korvan::saved_file
