// The frame driver: renders the parameter tracks of a span of the tessel through the formant
// synthesizer, and owns the device the samples go to.
//
// A span is stepped through in frames (5 ms unless asked otherwise); at each frame every track
// is read at the frame's time and the 62 values go to the synthesizer, which writes to the
// driver's open device: the audio device "audio.dev" or a sound file. The driver also tells the
// audio device how much speech is still to come, keeps it open for a while after speech ends
// (closing it from a timer once it has been silent for 2 s), and serves the host's playback
// controls. The frame loop drains the message queue before every frame, so those controls may
// run in the middle of a render call; a stop then only raises the flush flag, and the loop ends
// at the next frame.
//
// Rule built-ins return 0 when they succeed and 1 when they fail; the library routines 1 and 0.
// Every failure has been reported through report_error. One engine thread.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>

#include "sound/sound_device.h"
#include "synth/frame_params.h"
#include "synth/klatt_config.h"
#include "synth/klatt_frame.h"
#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"

namespace korvan {

struct RunklattState {
  std::unique_ptr<SoundDevice> device;  // the open output device, or none
  std::array<char, 256> device_name{};  // what device->name points to
  int close_timer_slot = -1;            // kNoTimerSlot when none is held
  bool output_pending = false;    // from the start of a render until the announced speech is done
  bool synth_open = false;        // the synthesizer is open with the current configuration
  bool synthesizing = false;      // a render call runs
  std::int32_t remaining = 0;     // ms of announced speech not yet rendered
  std::int64_t last_playing = 0;  // clock time at which the device was last seen playing
  std::int16_t paused = 0;        // the host's pause state, applied to every device opened
  std::FILE* trace = nullptr;     // the open .par file, or none
  bool first_call = true;         // the one-time set-up is still to be done
  ParamStreamMap param_streams{};
  KlattConfig default_config;
  KlattConfig current_config;  // as last given to the synthesizer
};

RunklattState& runklatt_state();
// Closes the device and the synthesizer without waiting, stops the timer and starts afresh
// (the first call's set-up included). For tests.
void runklatt_reset();

// The settings of one render call.
struct RenderSettings {
  std::int32_t total_ms = 0;             // speech to announce; 0 for none
  std::int32_t elapsed_ms = 0;           // of the announcement, already rendered
  std::int32_t sr = 0;                   // sample rate; 0 for the device's own
  std::int32_t step_ms = 0;              // frame length; 0 for 5
  std::int32_t nf = 0;                   // cascade formants; 0 for 5
  float go = 0, gh = 0, gf = 0, gv = 0;  // dB: overall, aspiration, frication, voicing
};

// The rule built-in RUNKLATT. Its arguments are rule variables: the file number (0: the audio
// device; 1 to 999: the WAVE file "tessel<n>.wav"; 1001 to 1999: the audio device with a frame
// trace in "tessel<n-1000>.par"), the span's two marks, then the settings in the order of
// RenderSettings (total and elapsed may be int or float), then pairs of a parameter number (1 to
// 62) and its value for the whole span, ended by an int holding 0. 0 on success, 1 on failure.
int runklatt_builtin(VarCell* file, VarCell* from, VarCell* to, VarCell* total, VarCell* elapsed,
                     VarCell* sr, VarCell* step, VarCell* nf, VarCell* go, VarCell* gh, VarCell* gf,
                     VarCell* gv, std::span<VarCell* const> pairs);
// As written in a rule: runklatt_builtin(n, from, to, ..., gv, {&twelve, &df1, &zero}).
inline int runklatt_builtin(VarCell* file, VarCell* from, VarCell* to, VarCell* total,
                            VarCell* elapsed, VarCell* sr, VarCell* step, VarCell* nf, VarCell* go,
                            VarCell* gh, VarCell* gf, VarCell* gv,
                            std::initializer_list<VarCell*> pairs) {
  return runklatt_builtin(file, from, to, total, elapsed, sr, step, nf, go, gh, gf, gv,
                          std::span<VarCell* const>(pairs.begin(), pairs.size()));
}

// Renders from..to to the named output ("" is "audio.dev") starting every frame from frame.
// A span of no length with a total only announces it. 1 or 0.
int run_klatt(const char* output, SyncMark* from, SyncMark* to, const RenderSettings& settings,
              const KlattFrame& frame);

// The frame loop over a span of span_ms. 1, or 0 when a track or the synthesizer failed.
int klatt_frames(SyncMark* from, SyncMark* to, std::int32_t span_ms, std::int32_t step_ms,
                 const ParamStreamMap& map, const KlattFrame& frame);

// 1 while announced speech is still to be rendered or the device still plays; 0 with no device.
int runklatt_playing();
// Pauses (1) or resumes (0) the open device, and every device opened later. 0 when the device
// refuses, else 1.
int runklatt_pause(std::int16_t flag);
// Stops output: during a render call it raises the flush flag; otherwise it drops what the
// device holds and closes it. 0 when there was nothing to stop.
int runklatt_stop();

// Rule built-in: plays "tessel<n>.wav" on the audio device for n from 1 to 999 and waits until
// it has played; other numbers do nothing. 0, or 1 after a report when it cannot play.
int play_numbered_sound(VarCell* file);
// Rule built-in: result := the duration from..to in the stream numbered by stream, or 0 when the
// number is no stream or a mark is not defined there. Always 0.
int range_ms(VarCell* stream, VarCell* from, VarCell* to, VarCell* result);

// Closes the device at once (stopping the close timer); also the handler run at program exit.
void close_output_device();

}  // namespace korvan
