/*
 * Turns a sample rate into low-pass sections indexed by their loss in dB. lowpass maps a width to
 * coefficients, power evaluates them at one frequency, and search inverts that relation by
 * bisection. make_tilt_table finds the two end widths first, lets fill recurse between them, and
 * rescales last, which is harmless because tilt_db is a ratio that the gain cancels out of.
 */
#include "synth/tilt_table.h"

#include <cmath>
#include <numbers>

namespace korvan {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TiltABC<float> lowpass(float width, float sr) {
  const float f = 0.375f * width;
  const float d = std::exp(-kPi * width / sr);
  const float c = -d * d;
  // With a = 1 - b - c the section has unit gain at 0 Hz.
  const float b = 2.0f * d * std::cos(2.0f * kPi * f / sr);
  return {1.0f - b - c, b, c};
}

float power(const TiltABC<float>& h, float f, float sr) {
  const float w = 2.0f * kPi * f / sr;
  const float re = 1.0f - h.b * std::cos(w) - h.c * std::cos(2.0f * w);
  const float im = h.b * std::sin(w) + h.c * std::sin(2.0f * w);
  return h.a * h.a / (re * re + im * im);
}

float tilt_of_width(float width, float f, float sr) { return tilt_db(lowpass(width, sr), f, sr); }

// Bisects [lo, hi] for the width whose tilt at f is within 0.01 dB of the target. Widening the
// low-pass lowers the response at 3000 Hz relative to 300 Hz less, and raises 0 Hz less.
float search(float lo, float hi, float f, float target, float sr) {
  // The cap ends the loop when lo and hi are neighbouring floats and the tilt still misses the
  // window.
  for (int step = 0; step < 200; ++step) {
    const float mid = (lo + hi) / 2.0f;
    const float diff = tilt_of_width(mid, f, sr) - target;
    if (std::fabs(diff) < 0.01f) return mid;
    // Target -5 dB at 3000 Hz with -3 dB at mid gives diff 2, so hi drops to mid and the width
    // narrows.
    const bool lower = f > 300.0f ? diff > 0.0f : (f < 300.0f && diff < 0.0f);
    (lower ? hi : lo) = mid;
  }
  return (lo + hi) / 2.0f;
}

int attenuation(float width, float sr) {
  return static_cast<int>(-tilt_of_width(width, 3000.0f, sr));
}

// Fills entries lo..hi from the widths between c (narrow, deep) and d (wide, shallow).
void fill(std::vector<TiltABC<float>>& t, int lo, int hi, float c, float d, float sr) {
  if (lo == hi) {
    t[lo] = lowpass(search(c, d, 3000.0f, static_cast<float>(-lo), sr), sr);
    return;
  }
  const float mid = (c + d) / 2.0f;
  const int g = attenuation(mid, sr);
  if (g < lo) return fill(t, lo, hi, c, mid, sr);
  if (g > hi) return fill(t, lo, hi, mid, d, sr);
  // With lo 2, hi 20 and g 9, entries 2 to 9 lie on the wide side of mid and 10 to 20 on the
  // narrow side.
  fill(t, lo, g, mid, d, sr);
  if (g < hi) fill(t, g + 1, hi, c, mid, sr);
}

}  // namespace

float tilt_db(const TiltABC<float>& h, float f, float sr) {
  return 10.0f * std::log10(power(h, f, sr) / power(h, 300.0f, sr));
}

std::vector<TiltABC<float>> make_tilt_table(float sr) {
  std::vector<TiltABC<float>> t(kTiltEntries);
  t[0] = {1.0f, 0.0f, 0.0f};
  float upper = 2.0f * sr;
  while (-tilt_of_width(upper, 3000.0f, sr) >= 1.0f && upper < 1e30f) upper *= 2.0f;
  const float one_db = search(0.0f, upper, 3000.0f, -1.0f, sr);
  t[1] = lowpass(one_db, sr);
  const float narrowest = search(0.0f, one_db, 0.0f, 6.0f, sr);
  const int count = std::min(attenuation(narrowest, sr), kTiltEntries - 1);
  if (count >= 2) fill(t, 2, count, narrowest, one_db, sr);
  // power is a squared gain, hence the root. This runs before the copying below so that the
  // repeated entries are scaled too.
  for (int k = 1; k <= count; ++k) t[k].a /= std::sqrt(power(t[k], 300.0f, sr));
  for (int k = count + 1; k < kTiltEntries; ++k) t[k] = t[count];
  return t;
}

template <class T>
TiltArrayFunction<T>::TiltArrayFunction() : ArrayFunction<TiltABC<T>>(0, kTiltEntries - 1) {
  for (std::size_t i = 0; i < std::size(this->kRates); ++i) {
    // Tables follow the order of kRates because select_rate uses the same index for both.
    this->tables_[i] = make_tilt_table(static_cast<float>(this->kRates[i]));
  }
}

template class TiltArrayFunction<float>;

}  // namespace korvan
