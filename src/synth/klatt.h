// The formant synthesizer: one frame of parameters in, one block of samples out.
//
// A voicing source with spectral tilt, plus aspiration noise, excites a cascade of resonators;
// frication noise excites a parallel bank; the two branches are summed, scaled by the output
// volume and written. Parameters are floating point and turned into coefficients once per frame;
// the filtering is 32-bit integer. There is one synthesizer; it is not thread-safe. Errors go
// through the configuration's error callback with the tag "QVT-Klatt".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "synth/cascade.h"
#include "synth/glottal_phases.h"
#include "synth/klatt_config.h"
#include "synth/klatt_frame.h"
#include "synth/noise.h"
#include "synth/parallel.h"
#include "synth/tilt_table.h"
#include "synth/voicing.h"

namespace korvan {

struct KlattState {
  KlattConfig config;
  KlattSoundLink link;
  bool open = false;
  std::int16_t volume = 0;  // 0 until synthvol.txt has been read
  bool volume_percent = false;
  std::int32_t total_samples = 0;
  float total_time = 0;
  std::int32_t peak = 0;
  std::int32_t range_top = 32767;
  double pi_over_sr = 0;
  SoundDevice* own_device = nullptr;
  GlottalPhaseList phases;
  NoiseGenerator aspiration = aspiration_noise();
  NoiseGenerator frication = frication_noise();
  VoicingSource source;
  Cascade cascade;
  Parallel parallel;
  std::unique_ptr<TiltArrayFunction<float>> tilt_table;  // built at the first open
  std::vector<std::int32_t> out, main, noise, branch;    // grown, never shrunk
};

KlattState& klatt_state();
// Closes the synthesizer and forgets all its state, the volume and the sound link included.
void klatt_reset();

void klatt_set_sound_link(const KlattSoundLink& link);
// Closes the synthesizer when it is open and keeps the configuration.
void klatt_configure(const KlattConfig& config);
// 1 on success, else the error callback's result.
int klatt_open();
void klatt_close();
// 1 on success, else the error callback's result.
int klatt_synthesize_frame(const KlattFrame& frame);
std::int32_t klatt_total_samples();
std::int32_t klatt_peak();

}  // namespace korvan
