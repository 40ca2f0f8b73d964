/*
 * Opens, configures and closes the single synthesizer state. The sound link must be set before
 * opening, because opening registers the device kinds and reaches the device through it. The
 * device is attached before the filter sections start, since its rate may replace the configured
 * one and the coefficients depend on it. Failures return whatever the error callback returns.
 */
#include "synth/klatt.h"

#include <algorithm>
#include <numbers>

#include "sound/device_handle.h"
#include "synth/fixed_point.h"
#include "synth/klatt_output.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

KlattState the_synthesizer;

KlattState& state_instance() { return the_synthesizer; }

// Mode 0 opens "audio.dev"; modes 0 and 1 then take the device's own rate and width.
bool attach_device(KlattState& s) {
  KlattConfig& c = s.config;
  if (c.output_mode == OutputMode::own_device) {
    if (s.link.open_device == nullptr) return false;
    s.own_device = s.link.open_device(kAudioDeviceName, trunc32(c.sr), c.sample_bits);
    if (s.own_device == nullptr) return false;
  }
  if (c.output_mode == OutputMode::own_device || c.output_mode == OutputMode::caller_device) {
    SoundDevice* dev = c.output_mode == OutputMode::own_device ? s.own_device : c.device;
    if (dev == nullptr) return false;
    if (s.link.device_rate != nullptr) {
      const std::int32_t rate = s.link.device_rate(dev);
      // Only the synthesizer's copy changes: 22050 configured on a 44100 device filters at 44100.
      // Callback mode skips this block and keeps the configured rate.
      if (rate != trunc32(c.sr)) c.sr = static_cast<float>(rate);
    }
    if (s.link.device_bits != nullptr) c.sample_bits = s.link.device_bits(dev);
  }
  return true;
}

void close_own_device(KlattState& s) {
  if (s.own_device != nullptr && s.link.close_device != nullptr) s.link.close_device(s.own_device);
  s.own_device = nullptr;
}

void start_sections(KlattState& s) {
  const KlattConfig& c = s.config;
  // More than five formants cannot be filtered; the cascade and the parallel bank use five.
  const int nf = c.nf > 5 ? 5 : c.nf;
  if (!s.tilt_table) s.tilt_table = std::make_unique<TiltArrayFunction<float>>();
  s.cascade.open(s.pi_over_sr, nf);
  // The overall gain go is added in dB to each of the three sources here.
  s.source.open(c.sr, c.gv + c.go, s.tilt_table.get());
  s.aspiration.open(c.rs, c.go + c.gh);
  s.frication.open(c.rs, c.go + c.gf);
  s.parallel.open(s.pi_over_sr, nf);
}

}  // namespace

std::int16_t report_klatt_error(const char* tag, const char* message) {
  return static_cast<std::int16_t>(report_error(tag, "%s", message));
}

int klatt_fail(const KlattState& s, const char* message) {
  return s.config.error_callback != nullptr ? s.config.error_callback("QVT-Klatt", message) : 0;
}

KlattState& klatt_state() { return state_instance(); }

// Closing comes first, as overwriting the state would lose the handle of a device it owns.
void klatt_reset() {
  klatt_close();
  KlattState& s = state_instance();
  s = KlattState{};
}

void klatt_set_sound_link(const KlattSoundLink& link) { state_instance().link = link; }

void klatt_configure(const KlattConfig& config) {
  // klatt_close reads the old output_mode to decide whether the device is its own to close, so the
  // new configuration must not be stored before it.
  klatt_close();
  state_instance().config = config;
}

int klatt_open() {
  KlattState& s = state_instance();
  klatt_close();
  if (s.link.register_kinds == nullptr || s.link.register_kinds() == 0) {
    return klatt_fail(s, "Can't open sound library");
  }
  if (!attach_device(s)) {
    close_own_device(s);
    return klatt_fail(s, "Can't open audio device");
  }
  s.pi_over_sr = std::numbers::pi / s.config.sr;
  s.total_samples = 0;
  s.total_time = 0;
  s.peak = 0;
  s.range_top = 32767;
  if (s.config.parallel != 0) {
    close_own_device(s);
    return klatt_fail(s, "Not compiled for Parallel Processing");
  }
  start_sections(s);
  // A warning whose result is dropped: with nf 7 the synthesizer still opens, using five formants.
  if (s.config.nf > 5) klatt_fail(s, "Formant loop-unrolling limits formant count to 5");
  s.open = true;
  // The volume outlives klatt_close, so a reopening does not read it again once it is nonzero.
  if (s.volume == 0) klatt_read_volume(s);
  return 1;
}

void klatt_close() {
  KlattState& s = state_instance();
  if (!s.open) return;
  // A caller's device stays open, as its owner closes it.
  if (s.config.output_mode == OutputMode::own_device) close_own_device(s);
  s.open = false;
}

std::int32_t klatt_total_samples() { return state_instance().total_samples; }

std::int32_t klatt_peak() { return state_instance().peak; }

}  // namespace korvan
