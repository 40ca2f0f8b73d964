// Playing a sound file: the file is read in blocks of 256 samples, converted into the range of the
// audio device "audio.dev" and written to it; closing the audio device plays out what it holds.
#include <array>

#include "sound/device_handle.h"
#include "sound/registry.h"

namespace korvan {
namespace {

constexpr std::int16_t kPlayBlock = 256;

bool copy_samples(SoundDevice* source, SoundDevice* audio) {
  SampleRange range{};
  device_sample_range(audio, &range);
  std::array<std::int32_t, kPlayBlock> block{};
  for (;;) {
    const std::int16_t got = device_read(source, range, block.data(), kPlayBlock);
    if (got <= 0) return true;
    if (device_write(audio, range, block.data(), got) == 0) return false;
  }
}

}  // namespace

int playSoundFile(const char* name) {
  SoundDevice source{};
  device_init(&source);
  device_set_name(&source, name);
  return play_device(&source);
}

int play_device(SoundDevice* dev) {
  if (sound_kind_find("dev") == nullptr) return 0;
  SoundDevice audio{};
  device_init(&audio);
  device_set_name(&audio, kAudioDeviceName);
  const bool was_closed = dev->state == DeviceState::closed;
  if (dev->state != DeviceState::reading) {
    device_close(dev);
    if (device_open_read(dev) == 0) return 0;
  }
  device_rate(&audio, dev->rate);
  device_bits(&audio, dev->bits);
  bool ok = device_open_write(&audio) != 0;
  if (ok) {
    const std::int32_t length = device_length(dev);
    if (length != -1) device_announce(&audio, length, 0);
    ok = copy_samples(dev, &audio);
    ok = device_close(&audio) != 0 && ok;
  }
  if (was_closed) device_close(dev);
  return ok ? 1 : 0;
}

}  // namespace korvan
