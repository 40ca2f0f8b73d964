// One synthesis frame: the 62 values that the synthesizer reads (or merely carries) per frame.
//
// Units: times in ms, frequencies and bandwidths in Hz, f0 in tenths of a hertz, amplitudes and
// tl in dB, oq in percent. The synthesizer reads ui to b5, fnp to btz, a1f to a5f, ab and b1f to
// b5f; the rest travel with the frame without effect.
#pragma once

#include <array>
#include <cstddef>

namespace korvan {

// clang-format off
enum class Param : std::size_t {
  ui, f0, av, oq, tl, fl, di, ah, af,
  f1, b1, df1, db1, f2, b2, f3, b3, f4, b4, f5, b5, f6, b6, f7, b7, f8, b8,
  fnp, bnp, fnz, bnz, ftp, btp, ftz, btz,
  a1f, a2f, a3f, a4f, a5f, a6f, a7f, a8f, ab,
  b1f, b2f, b3f, b4f, b5f, b6f, b7f, b8f,
  anv, a1v, a2v, a3v, a4v, a5v, a6v, a7v, a8v, atv,
  count
};
// clang-format on

inline constexpr std::size_t kFrameValues = static_cast<std::size_t>(Param::count);
static_assert(kFrameValues == 62);

struct KlattFrame {
  std::array<float, kFrameValues> values{};

  float operator[](Param p) const { return values[static_cast<std::size_t>(p)]; }
  float& operator[](Param p) { return values[static_cast<std::size_t>(p)]; }
};

// The parameter k places after `first`: a1f + 2 is a3f.
constexpr Param param_offset(Param first, std::size_t k) {
  return static_cast<Param>(static_cast<std::size_t>(first) + k);
}

}  // namespace korvan
