// Second-order filter sections and their fixed-point kernels.
//
// A resonator computes y = (A·x + B·y1 + C·y2) >> 12 with coefficients scaled by 4096 and keeps
// its two previous outputs; an antiresonator computes y = (A·x + B·x1 + C·x2) >> 4 with
// coefficients scaled by 16 and keeps its two previous inputs. A change of coefficients is not
// taken at once: over the first three samples of the next span each coefficient moves by a
// quarter of the difference, and from the fourth sample on the new values hold. That ramp is a
// `Ramp`; a section that does not change runs a ramp whose two ends are equal.
#pragma once

#include <cstdint>

#include "synth/fixed_point.h"

namespace korvan {

struct Coefficients {
  std::int32_t a = 0, b = 0, c = 0;
  bool operator==(const Coefficients&) const = default;
};

// The unscaled resonator for frequency f and bandwidth bw; pi_over_sr is π divided by the rate.
struct ResonatorABC {
  double a, b, c;
};
ResonatorABC resonator_abc(double f, double bw, double pi_over_sr);

Coefficients resonator_coefficients(double f, double bw, double pi_over_sr);
Coefficients antiresonator_coefficients(double f, double bw, double pi_over_sr);

struct Ramp {
  Coefficients from, step, to;

  static Ramp between(const Coefficients& from, const Coefficients& to);
  static Ramp steady(const Coefficients& c) { return {c, {}, c}; }
  // The coefficients for sample j of the span.
  Coefficients at(int j) const {
    if (j >= 3) return to;
    const std::int32_t k = j + 1;
    return {wrap_add(from.a, wrap_mul(k, step.a)), wrap_add(from.b, wrap_mul(k, step.b)),
            wrap_add(from.c, wrap_mul(k, step.c))};
  }
};

struct ResonatorKernel {
  static std::int32_t step(const Coefficients& k, std::int32_t& y1, std::int32_t& y2,
                           std::int32_t x) {
    const std::int32_t y = shift_down<12>(wrap_dot3(k.a, x, k.b, y1, k.c, y2));
    y2 = y1;
    y1 = y;
    return y;
  }
};

struct AntiresonatorKernel {
  static std::int32_t step(const Coefficients& k, std::int32_t& x1, std::int32_t& x2,
                           std::int32_t x) {
    const std::int32_t y = shift_down<4>(wrap_dot3(k.a, x, k.b, x1, k.c, x2));
    x2 = x1;
    x1 = x;
    return y;
  }
};

// One second-order section: its state, its current coefficients and those it is moving to.
class FilterEquation {
 public:
  FilterEquation() = default;
  FilterEquation(const FilterEquation&) = default;
  FilterEquation& operator=(const FilterEquation&) = default;
  virtual ~FilterEquation() = default;

  // Stores f and bw and takes their coefficients at once.
  virtual void set(float f, float bw);
  // Stores a changed f or bw; the coefficients follow at once the first time, else over the
  // next span's first samples.
  virtual void update(float f, float bw);

  void use_rate(double pi_over_sr) { pi_over_sr_ = pi_over_sr; }
  // Silences the section; its next update takes effect at once.
  void reset() {
    y1 = y2 = 0;
    first = true;
  }
  bool quiet() const { return y1 == 0 && y2 == 0; }
  // The ramp for the coming span; afterwards `commit` makes the next coefficients current.
  Ramp ramp() const { return interpolate ? Ramp::between(current, next) : Ramp::steady(current); }
  void commit() {
    current = next;
    interpolate = false;
  }

  std::int32_t y1 = 0, y2 = 0;
  Coefficients current, next;
  float f = 0, bw = 0;
  bool interpolate = false;
  bool first = true;

 protected:
  virtual Coefficients coefficients(float f, float bw) const;
  double pi_over_sr_ = 0;
};

class FormantEquation : public FilterEquation {};

class ZeroEquation : public FilterEquation {
 protected:
  Coefficients coefficients(float f, float bw) const override;
};

// Runs one section over buf[begin, end), in place, with the ramp counted from `begin`.
template <class Kernel>
void run_section(FilterEquation& s, const Ramp& ramp, std::int32_t* buf, int begin, int end) {
  std::int32_t y1 = s.y1, y2 = s.y2;
  int i = begin;
  for (; i < end && i - begin < 3; ++i) buf[i] = Kernel::step(ramp.at(i - begin), y1, y2, buf[i]);
  const Coefficients k = ramp.to;
  for (; i < end; ++i) buf[i] = Kernel::step(k, y1, y2, buf[i]);
  s.y1 = y1;
  s.y2 = y2;
}

// Runs a section's own ramp over the whole buffer and commits it.
template <class Kernel>
void run_section(FilterEquation& s, std::int32_t* buf, int n) {
  run_section<Kernel>(s, s.ramp(), buf, 0, n);
  s.commit();
}

// Adds source into destination, sample by sample, up to end.
inline void add_sample_buffer(std::int32_t* destination, const std::int32_t* end,
                              const std::int32_t* source) {
  for (; destination < end; ++destination, ++source) *destination = wrap_add(*destination, *source);
}

}  // namespace korvan
