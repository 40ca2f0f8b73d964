// The voicing source: the derivative of a glottal flow that follows a·t² − b·t³ over the open
// phase and stays 0 over the closed one, period by period.
//
// Each period starts at a fractional sample position: n counts samples from the start of the open
// phase, and the closed phase ends when n passes the period T0, carrying the fraction into the
// next period, so a 100 Hz voice at 11025 Hz alternates periods of 110 and 111 samples. At every
// period start the source takes the frame's f0 (moved by flutter, three slow sines), its open
// quotient and amplitude, and the spectral-tilt low-pass for the frame's tl. With diplophonia
// every second period opens late by part of its closed time, at reduced amplitude.
#pragma once

#include <cstdint>

#include "synth/filter_equation.h"
#include "synth/glottal_phases.h"
#include "synth/klatt_frame.h"
#include "synth/tilt_table.h"

namespace korvan {

// The tilt low-pass that follows the source; index 0 passes the samples unchanged.
struct TiltFilter {
  std::int32_t y1 = 0, y2 = 0;
  Coefficients k{4096, 0, 0};
  std::int16_t index_in_force = 0;
  std::int16_t frame_index = 0;

  bool quiet() const { return y1 == 0 && y2 == 0; }
  void load(const TiltArrayFunction<float>& table);
  void run(std::int32_t* buf, int begin, int end);
};

class VoicingSource {
 public:
  // gain_offset is gv + go, in dB.
  void open(float sr, float gain_offset, const TiltArrayFunction<float>* table);
  // Takes the frame's source parameters; returns whether the source sounds in this frame.
  bool frame_setup(const KlattFrame& frame);
  // Fills buf[0, n) and records the frame's glottal phases.
  void generate(std::int32_t* buf, int n, GlottalPhaseList& phases);

  TiltFilter tilt;

 private:
  enum class State : std::int8_t { period_start, delay, open_phase, closed_phase };

  void start_period();
  int write_open(std::int32_t* out, int count);

  const TiltArrayFunction<float>* table_ = nullptr;
  float sr_ = 11025;
  float gain_offset_ = 0;
  float f0_ = 0, av_ = 0, oq_ = 0, di_ = 0, fl_ = 0;
  float cycles_ = 0;     // c, cycles per sample
  float amplitude_ = 0;  // V
  float open_fraction_ = 0;
  float diplophonia_ = 0;
  float flutter_depth_ = 0;
  State state_ = State::period_start;
  float n_ = 0;
  float t0_ = 0, nopen_ = 0, delay_ = 0, delayed_ = 0;
  float a_ = 0, b_ = 0;
  bool alternate_ = false;
  float flutter_time_ = 0;
  bool restart_ = true;
};

}  // namespace korvan
