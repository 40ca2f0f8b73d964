/*
 * Opens, pauses and closes the device the frame driver plays through, and gives the synthesizer a
 * table of functions for reaching the sound library. After speech the device may still be playing,
 * so its closing is handed to a timer that looks in at intervals and releases it after enough
 * silence. The device, the timer slot, the time it last played and the pending flag all sit in the
 * driver's shared state and together decide when that happens. Where no timer can run, the device
 * is released at once.
 */
#include "synth/output_device.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/clock.h"
#include "sound/device_handle.h"
#include "sound/registry.h"
#include "synth/frame_params.h"
#include "synth/klatt.h"
#include "tessel/io/error.h"
#include "tessel/io/timer_table.h"

namespace korvan {
namespace {

constexpr std::int16_t kCloseTickMs = 1000;
// Milliseconds, compared with a strict > on each tick: with last_playing at 5000, a tick at 7000
// keeps the device and one at 8000 releases it.
constexpr std::int64_t kSilenceBeforeClose = 2000;

const char* device_or_audio(const char* name) {
  return name == nullptr || name[0] == '\0' ? kAudioDeviceName : name;
}

// How a message names the output: "audio device" for the audio device.
const char* shown_name(const char* name) {
  return name == nullptr || name[0] == '\0' ? "audio device" : name;
}

// The device itself, or null when it cannot be opened.
std::unique_ptr<SoundDevice> open_device(const char* name, std::int32_t rate, std::int16_t bits) {
  std::unique_ptr<SoundDevice> dev(new (std::nothrow) SoundDevice{});
  if (dev == nullptr) return nullptr;
  device_init(dev.get());
  device_set_name(dev.get(), name);
  device_rate(dev.get(), rate);
  device_bits(dev.get(), bits);
  if (device_open_write(dev.get()) == 0) return nullptr;
  return dev;
}

SoundDevice* link_open(const char* name, std::int32_t rate, std::int16_t bits) {
  // Ownership passes to the caller, and link_close is the counterpart that closes and deletes the
  // device.
  return open_device(name, rate, bits).release();
}

void link_close(SoundDevice* dev) {
  device_close(dev);
  delete dev;
}

int link_write(SoundDevice* dev, std::int32_t zero, std::int32_t max, const std::int32_t* samples,
               std::int16_t count) {
  return device_write(dev, SampleRange{zero, max}, samples, count);
}

// Ticks every second while the device is open; 0 stops the timer once the device is closed.
int close_device_timer(void* data, int closing) {
  RunklattState& s = *static_cast<RunklattState*>(data);
  if (!s.device) return 1;
  const std::int64_t now = platform::clock_ms();
  const bool playing = device_playing(s.device.get()) > 0;
  // A closing call releases the device whatever its state. Otherwise output_pending holds it open
  // through silence until close_after_synthesis clears the flag.
  if (closing != 0 ||
      (!playing && !s.output_pending && now - s.last_playing > kSilenceBeforeClose)) {
    release_output_device(s);
    return 0;
  }
  if (playing) s.last_playing = now;
  return 1;
}

// Hands the closing to the timer; false when no timer can run it.
bool close_later(RunklattState& s) {
  // The slot number is not cleared when the timer ends itself by returning 0, so a later closing
  // restarts that slot instead of starting another timer.
  if (s.close_timer_slot == kNoTimerSlot) {
    s.close_timer_slot = timer_start(close_device_timer, kCloseTickMs, &s);
    return s.close_timer_slot != kNoTimerSlot;
  }
  return timer_restart(s.close_timer_slot) != 0;
}

}  // namespace

KlattSoundLink klatt_sound_link() {
  KlattSoundLink link;
  link.register_kinds = register_sound_kinds;
  link.open_device = link_open;
  link.close_device = link_close;
  link.device_rate = [](SoundDevice* dev) { return device_rate(dev, 0); };
  link.device_bits = [](SoundDevice* dev) { return device_bits(dev, 0); };
  link.write = link_write;
  return link;
}

bool output_name_differs(const RunklattState& s, const char* output) {
  // With no device open, even the name used last counts as different, which tells the caller to
  // open one.
  return !s.device ||
         !equal_ignoring_case(device_or_audio(s.device->name), device_or_audio(output));
}

int open_output_device(RunklattState& s, const char* output, std::int32_t rate) {
  const char* name = device_or_audio(output);
  const std::size_t length = std::strlen(name);
  // The terminating null must fit too, so a name exactly as long as the array is refused and
  // reported like a failed open.
  if (length < s.device_name.size()) {
    std::memcpy(s.device_name.data(), name, length + 1);
    s.device = open_device(s.device_name.data(), rate, 16);
    if (s.device != nullptr) {
      if (s.paused != 0) device_pause(s.device.get(), 1);
      return 1;
    }
  }
  return report_error("RUNKLATT", "Can't open %s for output", shown_name(output));
}

bool release_output_device(RunklattState& s) {
  if (!s.device) return true;
  SoundDevice* dev = s.device.get();
  if (s.paused != 0) device_pause(dev, 0);
  const bool ok = device_close(dev) != 0;
  s.device.reset();
  return ok;
}

void close_output_device() {
  RunklattState& s = runklatt_state();
  // Without a timer, the tick function is called directly with closing set, which releases a
  // device if there is one. With a timer, it is stopped first, so that no tick works on the device
  // during the release.
  if (s.close_timer_slot == kNoTimerSlot) {
    close_device_timer(&s, 1);
  } else {
    s.close_timer_slot = timer_stop(s.close_timer_slot);
    release_output_device(s);  // the timer had already stopped when it was idle
  }
}

int close_after_synthesis(RunklattState& s) {
  klatt_close();
  s.synth_open = false;
  bool ok = true;
  if (s.device) {
    SoundDevice* dev = s.device.get();
    const char* name = dev->name;
    ok = device_finish(dev) != 0;
    const bool plays = device_playing(dev) > 0;
    // A device that still plays is left to the timer; a silent one, or one no timer can take, is
    // released now.
    if (!plays || !close_later(s)) {
      // The release stands first in the && so that it runs even when device_finish has failed.
      ok = release_output_device(s) && ok;
      // Stopped after the release, whose result the timer's last call would not pass on.
      if (s.close_timer_slot != kNoTimerSlot) s.close_timer_slot = timer_stop(s.close_timer_slot);
    }
    if (!ok) {
      report_error("RUNKLATT", "Can't finish writing %s",
                   equal_ignoring_case(name, kAudioDeviceName) ? shown_name("") : name);
    }
  }
  // The timer measures silence from the end of synthesis, not from an older tick.
  s.last_playing = platform::clock_ms();
  s.output_pending = false;
  return ok ? 1 : 0;
}

}  // namespace korvan
