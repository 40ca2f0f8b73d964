// run_klatt, in order: the one-time set-up; the span's length; the configuration built from the
// call's settings; the output device, kept while the output name stays the same; the
// announcement of what is to come; the frames; and, once all announced speech has been rendered,
// the hand-over of the device to the close timer.
#include "synth/frame_driver.h"

#include <algorithm>
#include <cstdlib>

#include "sound/device_handle.h"
#include "sound/registry.h"

#include "synth/fixed_point.h"
#include "synth/frame_trace.h"
#include "synth/klatt.h"
#include "synth/output_device.h"
#include "synth/param_walker.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/timer_table.h"

namespace korvan {
namespace {

constexpr const char* kTag = "RUNKLATT";
constexpr std::int32_t kDefaultStepMs = 5;

std::int16_t ignore_error(const char*, const char*) { return 0; }

RunklattState fresh_state() {
  RunklattState s;
  s.default_config.error_callback = ignore_error;
  s.current_config = s.default_config;
  return s;
}

RunklattState the_frame_driver = fresh_state();

// Clears the synthesizing flag on every way out of a render call.
class Synthesizing {
 public:
  explicit Synthesizing(RunklattState& s) : s_(s) { s_.synthesizing = true; }
  ~Synthesizing() { s_.synthesizing = false; }
  Synthesizing(const Synthesizing&) = delete;
  Synthesizing& operator=(const Synthesizing&) = delete;

 private:
  RunklattState& s_;
};

// first_call falls only once every step has succeeded, so a failed set-up is tried again at the
// next render. The exit handler comes last, so such a retry does not register it twice.
int first_call_setup(RunklattState& s) {
  if (map_param_streams(s.param_streams) == 0) return 0;
  if (register_sound_kinds() == 0) return report_error(kTag, "Can't open sound library");
  if (std::atexit(close_output_device) != 0) {
    return report_error(kTag, "Can't register cleanup function");
  }
  s.first_call = false;
  return 1;
}

// Each call starts from default_config, not from the last configuration, so gains do not pile up:
// a go of 3 in two calls running adds 3 dB both times. A zero sr or nf keeps the default.
KlattConfig new_config(const RunklattState& s, const RenderSettings& r) {
  KlattConfig c = s.default_config;
  if (r.sr != 0) c.sr = static_cast<float>(r.sr);
  c.sample_bits = 16;
  if (r.nf != 0) c.nf = static_cast<std::int16_t>(r.nf);
  c.go += r.go;
  c.gh += r.gh;
  c.gf += r.gf;
  c.gv += r.gv;
  c.error_callback = report_klatt_error;
  c.output_mode = OutputMode::caller_device;
  c.device = s.device.get();
  return c;
}

// current_config keeps the rate as requested, since klatt_open writes the device's real rate into
// the synthesizer's own copy; calls repeated with the same settings therefore compare equal.
bool config_differs(const KlattConfig& a, const KlattConfig& b) {
  return a.sr != b.sr || a.nf != b.nf || a.go != b.go || a.gh != b.gh || a.gf != b.gf ||
         a.gv != b.gv;
}

// Opens the output unless it is already open, and gives the synthesizer its configuration.
int prepare_output(RunklattState& s, const char* output, const KlattConfig& config) {
  const bool changed = config_differs(config, s.current_config);
  if (changed) s.current_config = config;
  if (output_name_differs(s, output)) {
    close_output_device();
    if (open_output_device(s, output, trunc32(config.sr)) == 0) return 0;
    s.current_config = config;
    // config was built before the opening and still holds the former handle.
    s.current_config.device = s.device.get();
    klatt_configure(s.current_config);
    // klatt_configure has closed the synthesizer; with the flag left up, the reopening below would
    // be skipped.
    s.synth_open = false;
    if (s.trace != nullptr) trace_settings(s.trace, s.current_config);
  } else if (changed) {
    s.current_config.device = s.device.get();
    klatt_configure(s.current_config);
    s.synth_open = false;
  }
  if (s.synth_open) return 1;
  klatt_set_sound_link(klatt_sound_link());
  if (klatt_open() != 1) return 0;
  s.synth_open = true;
  return 1;
}

// The announcement is measured in samples: at the call's rate, else at the device's own.
void announce(RunklattState& s, const RenderSettings& r, std::int32_t span_ms) {
  // A total shorter than the span is raised to it. With total 2000, elapsed 500 and rate 16000,
  // the device is told 32000 and 8000 samples.
  s.remaining = std::max(r.total_ms, span_ms);
  const double rate = r.sr != 0 ? r.sr : s.device->rate;
  device_announce(s.device.get(), trunc32(s.remaining / 1000.0 * rate),
                  trunc32(r.elapsed_ms / 1000.0 * rate));
}

}  // namespace

RunklattState& runklatt_state() { return the_frame_driver; }

// The timer is stopped first so that it cannot fire on a released device. In caller_device mode
// klatt_close does not touch the device, so it may follow the release.
void runklatt_reset() {
  RunklattState& s = runklatt_state();
  if (s.close_timer_slot != kNoTimerSlot) timer_stop(s.close_timer_slot);
  s.close_timer_slot = kNoTimerSlot;
  if (s.device) device_abort(s.device.get());
  release_output_device(s);
  klatt_close();
  if (s.trace != nullptr) std::fclose(s.trace);
  s = fresh_state();
}

int run_klatt(const char* output, SyncMark* from, SyncMark* to, const RenderSettings& settings,
              const KlattFrame& frame) {
  RunklattState& s = runklatt_state();
  // Raised before anything pumps messages, so a runklatt_stop arriving inside this call sees it.
  Synthesizing running(s);
  if (s.first_call && first_call_setup(s) == 0) return 0;
  const Stream ts = stream_at(s.param_streams[kFrameValues]);
  const bool was_pending = s.output_pending;
  s.output_pending = true;
  if (from == nullptr || to == nullptr || !is_defined(from, ts) || !is_defined(to, ts)) {
    s.output_pending = was_pending;
    return report_error(kTag, "Sync marks %i and/or %i not defined in time stream",
                        sync_number(from), sync_number(to));
  }
  const std::int32_t span = range_duration_ms(from, to, ts);
  if (span == 0 && settings.total_ms == 0) {
    s.output_pending = was_pending;  // nothing was asked for
    return 0;
  }
  if (prepare_output(s, output, new_config(s, settings)) == 0) return 0;
  if (settings.total_ms != 0) announce(s, settings, span);
  const std::int32_t step = settings.step_ms != 0 ? settings.step_ms : kDefaultStepMs;
  int result = span != 0 ? klatt_frames(from, to, span, step, s.param_streams, frame) : 1;
  // The frame loop also returns 1 when a nonzero pump ended it, so the pump is asked again here.
  // Clearing remaining lets the hand-over below run although more speech was announced.
  if (pump_messages() != 0) {
    s.remaining = 0;
    device_abort(s.device.get());
  }
  // Later calls with a total of 0 draw on the same announcement: 2000 announced, then spans of 500
  // and 1500, leaves 1500 and then 0, and the hand-over waits for the second.
  s.remaining = s.remaining > span ? s.remaining - span : 0;
  if (s.remaining <= 0 && close_after_synthesis(s) == 0) result = 0;
  return result;
}

int klatt_frames(SyncMark* from, SyncMark* /*to*/, std::int32_t span_ms, std::int32_t step_ms,
                 const ParamStreamMap& map, const KlattFrame& frame) {
  RunklattState& s = runklatt_state();
  if (s.trace != nullptr) trace_format(s.trace);
  KlattFrame work = frame;
  work[Param::ui] = static_cast<float>(step_ms);
  ParamWalker walker;
  if (param_walker_init(walker, stream_at(map[kFrameValues]), from, span_ms) == 0) return 0;
  bool failed = false;
  for (std::int32_t t = 0; !failed; t += step_ms) {
    if (pump_messages() != 0 || t < 0 || t >= span_ms) break;
    // A parameter without a stream keeps the caller's value in every frame; a mapped one is read
    // anew at t, in ms from the start of the span.
    for (std::size_t p = 0; p < kFrameValues; ++p) {
      if (map[p] == kNoParamStream) continue;
      work.values[p] = param_value_at(walker, stream_at(map[p]), t, &failed);
    }
    // Span 12 and step 5 give 5 ms frames at 0 and 5 and a 2 ms frame at 10. Set after the track
    // reads, this also overrides a stream for ui.
    if (t + step_ms > span_ms) work[Param::ui] = static_cast<float>(span_ms - t);
    if (klatt_synthesize_frame(work) == 0) failed = true;
    if (s.trace != nullptr) trace_frame(s.trace, work);
  }
  return failed ? 0 : 1;
}

int runklatt_playing() {
  const RunklattState& s = runklatt_state();
  if (!s.device) return 0;
  return s.output_pending || device_playing(s.device.get()) > 0 ? 1 : 0;
}

int runklatt_pause(std::int16_t flag) {
  RunklattState& s = runklatt_state();
  if (s.device && flag != s.paused && device_pause(s.device.get(), flag) == 0) return 0;
  s.paused = flag;
  return 1;
}

// Inside a render call the code further up the stack still uses the device, so only the flag is
// raised. Between the calls of an announcement the device goes through the usual hand-over;
// otherwise it is closed directly.
int runklatt_stop() {
  RunklattState& s = runklatt_state();
  if (s.synthesizing) {
    set_flush_flag(1);
  } else if (s.output_pending) {
    s.remaining = 0;
    if (s.device) device_abort(s.device.get());
    close_after_synthesis(s);
  } else if (s.device) {
    device_abort(s.device.get());
    close_output_device();
  } else {
    return 0;
  }
  return 1;
}

}  // namespace korvan
