/*
 * Takes a device from closed to reading or writing and back, and passes the operations in between
 * to the function pointers of its kind. Name, kind, rate and bits can be set only while the device
 * is closed. Opening opens the file first, for a file kind, and then lets the kind build its state
 * in dev->priv; closing undoes this in reverse. The forwarding functions check that the device is
 * open, so a kind's functions can rely on the state its open made.
 */
#include "sound/device_handle.h"

#include "sound/registry.h"

namespace korvan {
namespace {

bool is_open(const SoundDevice* dev) {
  return dev != nullptr && dev->kind != nullptr && dev->state != DeviceState::closed;
}

bool can_open(const SoundDevice* dev) {
  if (dev == nullptr || dev->kind == nullptr || dev->state != DeviceState::closed) return false;
  return dev->kind->file_based == 0 || (dev->name != nullptr && dev->name[0] != '\0');
}

// Closes the file of a file kind; false when buffered samples could not be written.
bool close_file(SoundDevice* dev) {
  if (dev->file == nullptr) return true;
  const bool ok = std::fclose(dev->file) == 0;
  dev->file = nullptr;
  return ok;
}

// Drops priv without releasing it, so a kind's open that returns 0 must already have freed
// whatever it made.
int fail_open(SoundDevice* dev) {
  close_file(dev);
  dev->state = DeviceState::closed;
  dev->priv = nullptr;
  return 0;
}

bool open_file(SoundDevice* dev, const char* mode) {
  if (dev->kind->file_based == 0) return true;
  dev->file = std::fopen(dev->name, mode);
  return dev->file != nullptr;
}

}  // namespace

void device_init(SoundDevice* dev) { *dev = SoundDevice{}; }

const char* device_set_name(SoundDevice* dev, const char* name) {
  if (dev->state != DeviceState::closed) return dev->name;
  dev->name = name;
  device_set_kind(dev, name_extension(name));
  return dev->name;
}

// Overwrites rate and bits with the kind's defaults, so device_rate and device_bits take effect
// only when called afterwards, as play_device does. On an open device it changes nothing.
const char* device_set_kind(SoundDevice* dev, const char* key) {
  if (dev->state == DeviceState::closed) {
    const SoundDeviceKind* kind = sound_kind_find(key);
    dev->kind = kind != nullptr ? kind : sound_kind_first();
    if (dev->kind != nullptr) {
      dev->rate = dev->kind->default_rate;
      dev->bits = dev->kind->default_bits;
    }
  }
  return dev->kind != nullptr ? dev->kind->description : "";
}

std::int32_t device_rate(SoundDevice* dev, std::int32_t rate) {
  if (rate > 0 && dev->state == DeviceState::closed) dev->rate = rate;
  return dev->rate;
}

std::int16_t device_bits(SoundDevice* dev, std::int16_t bits) {
  if (bits > 0 && dev->state == DeviceState::closed) dev->bits = bits;
  return dev->bits;
}

int device_open_read(SoundDevice* dev) {
  if (!can_open(dev) || !open_file(dev, "rb")) return 0;
  // Set before the kind's open is called, because an open such as csl_open chooses between reading
  // and writing by it.
  dev->state = DeviceState::reading;
  const SoundDevice asked = *dev;
  // The chosen kind may accept with any nonzero value, such as the float file's 2, whereas
  // sound_kind_probe insists on 1.
  if (asked.kind->open(asked.kind, dev) != 0) return 1;
  dev->priv = nullptr;
  if (asked.kind->file_based != 0 && sound_kind_probe(dev) != nullptr) return 1;
  dev->kind = asked.kind;  // the kinds that looked at the file may have changed these
  dev->rate = asked.rate;
  dev->bits = asked.bits;
  return fail_open(dev);
}

int device_open_write(SoundDevice* dev) {
  if (!can_open(dev) || !open_file(dev, "wb")) return 0;
  dev->state = DeviceState::writing;
  if (dev->kind->open(dev->kind, dev) != 0) return 1;
  return fail_open(dev);
}

int device_close(SoundDevice* dev) {
  if (!is_open(dev)) return 1;
  bool ok = true;
  // finish comes first because it may need both the kind's state and the open file: csl_finish
  // writes its heads from dev->priv.
  if (dev->state == DeviceState::writing) ok = dev->kind->finish(dev) != 0;
  // The call stands to the left of && so that it runs even when finish has failed; the same holds
  // for close_file below.
  ok = dev->kind->close(dev) != 0 && ok;
  dev->priv = nullptr;
  ok = close_file(dev) && ok;
  dev->state = DeviceState::closed;
  return ok ? 1 : 0;
}

std::int16_t device_sample_range(SoundDevice* dev, SampleRange* out) {
  return is_open(dev) ? dev->kind->sample_range(dev, out) : 0;
}

std::int16_t device_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                          std::int16_t count) {
  return is_open(dev) && count >= 0 ? dev->kind->write(dev, from, samples, count) : 0;
}

std::int16_t device_read(SoundDevice* dev, SampleRange to, std::int32_t* samples,
                         std::int16_t count) {
  return is_open(dev) && count >= 0 ? dev->kind->read(dev, to, samples, count) : 0;
}

std::int16_t device_finish(SoundDevice* dev) { return is_open(dev) ? dev->kind->finish(dev) : 0; }

// Failure is -1, since 0 is the valid result of a seek to the first sample.
std::int32_t device_seek(SoundDevice* dev, std::int32_t sample) {
  return is_open(dev) ? dev->kind->seek(dev, sample) : -1;
}

std::int16_t device_announce(SoundDevice* dev, std::int32_t to_come, std::int32_t so_far) {
  return is_open(dev) ? dev->kind->announce_length(dev, to_come, so_far) : 0;
}

std::int32_t device_length(SoundDevice* dev) { return is_open(dev) ? dev->kind->length(dev) : -1; }

std::int16_t device_pause(SoundDevice* dev, std::int16_t flag) {
  return is_open(dev) ? dev->kind->pause(dev, flag) : 0;
}

std::int16_t device_abort(SoundDevice* dev) { return is_open(dev) ? dev->kind->abort(dev) : 0; }

std::int32_t device_playing(SoundDevice* dev) { return is_open(dev) ? dev->kind->playing(dev) : 0; }

}  // namespace korvan
