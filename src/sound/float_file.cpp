// The float-sample file ("Klatt default"): two little-endian floats, the rate and the peak (the
// largest absolute sample), then the samples as floats, unscaled. Reading scales them so that the
// peak meets the requested range's max. Its open accepts with 2, not 1, so probing an unknown file
// never takes it for one of these: only the name or extension chooses this kind.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>

#include "sound/byte_order.h"
#include "sound/registry.h"
#include "sound/sample_range.h"
#include "sound/signal_guard.h"

namespace korvan {
namespace {

constexpr long kHeaderBytes = 8;
constexpr std::int16_t kAcceptedByName = 2;
constexpr int kChunk = 256;

struct FloatFile {
  float rate = 0;
  float peak = 0;
  std::int32_t position = 0;
};

FloatFile* floats(SoundDevice* dev) { return static_cast<FloatFile*>(dev->priv); }

// The peak truncated; a peak too large for an int32 is held at the int32 max, one below the
// int32 range (or not a number) gives 0, as a damaged header may hold.
std::int32_t whole_peak(float peak) {
  if (!(peak < 2147483520.0F && peak > -2147483520.0F)) return peak > 0 ? 2147483647 : 0;
  return static_cast<std::int32_t>(peak);
}

std::int16_t open_read(SoundDevice* dev) {
  FloatFile header;
  if (std::fseek(dev->file, 0, SEEK_SET) != 0 || !read_le_float(dev->file, &header.rate) ||
      !read_le_float(dev->file, &header.peak)) {
    return 0;
  }
  if (!(header.rate >= 1.0F && header.rate < 2147483520.0F)) return 0;
  auto* f = new (std::nothrow) FloatFile(header);
  if (f == nullptr) return 0;
  dev->priv = f;
  dev->kind = klatt_kind();
  dev->rate = static_cast<std::int32_t>(header.rate);
  dev->bits = 32;
  return kAcceptedByName;
}

std::int16_t open_write(SoundDevice* dev) {
  if (std::fseek(dev->file, kHeaderBytes, SEEK_SET) != 0) return 0;
  auto* f = new (std::nothrow) FloatFile;
  if (f == nullptr) return 0;
  if (dev->rate == 0) dev->rate = 11025;
  dev->bits = 32;
  f->rate = static_cast<float>(dev->rate);
  dev->priv = f;
  return 1;
}

std::int16_t float_open(const SoundDeviceKind*, SoundDevice* dev) {
  return dev->state == DeviceState::writing ? open_write(dev) : open_read(dev);
}

std::int16_t float_sample_range(SoundDevice* dev, SampleRange* out) {
  *out = {0, whole_peak(floats(dev)->peak)};
  return 32;
}

std::int16_t float_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                         std::int16_t count) {
  FloatFile& f = *floats(dev);
  if (count > 0 && f.peak == 0) f.peak = static_cast<float>(from.max);
  const FloatGuard guard;
  std::array<unsigned char, kChunk * 4> bytes{};
  for (int done = 0; done < count;) {
    const int n = std::min(kChunk, count - done);
    for (int i = 0; i < n; ++i) {
      const auto x = static_cast<float>(std::int64_t{samples[done + i]} - from.zero);
      f.peak = std::max(f.peak, std::fabs(x));
      const auto bits = std::bit_cast<std::uint32_t>(x);
      for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
    const auto size = static_cast<std::size_t>(n) * 4;
    if (std::fwrite(bytes.data(), 1, size, dev->file) != size) return 0;
    done += n;
  }
  f.position += count;
  return 1;
}

// One float of the file in range to; a value that is not a number reads as silence.
std::int32_t scaled(float x, float peak, SampleRange to) {
  const bool native = to == SampleRange{0, whole_peak(peak)};
  const double v = native ? x : static_cast<double>(to.max) / peak * x + to.zero;
  if (std::isnan(v)) return to.zero;
  return saturate(to, static_cast<std::int64_t>(std::clamp(v, -4.0e18, 4.0e18)));
}

std::int16_t float_read(SoundDevice* dev, SampleRange to, std::int32_t* samples,
                        std::int16_t count) {
  FloatFile& f = *floats(dev);
  if (!(f.peak > 0)) return 0;
  const FloatGuard guard;
  std::array<unsigned char, kChunk * 4> bytes{};
  int done = 0;
  while (done < count) {
    const int want = std::min(kChunk, count - done);
    const auto got = static_cast<int>(std::fread(bytes.data(), 4, want, dev->file));
    for (int i = 0; i < got; ++i) {
      std::uint32_t bits = 0;
      for (int b = 0; b < 4; ++b) bits |= std::uint32_t{bytes[i * 4 + b]} << (8 * b);
      samples[done + i] = scaled(std::bit_cast<float>(bits), f.peak, to);
    }
    done += got;
    if (got < want) break;
  }
  f.position += done;
  return static_cast<std::int16_t>(done);
}

std::int16_t float_finish(SoundDevice* dev) {
  const FloatFile& f = *floats(dev);
  const bool ok = std::fseek(dev->file, 0, SEEK_SET) == 0 && write_le_float(dev->file, f.rate) &&
                  write_le_float(dev->file, f.peak) && std::fflush(dev->file) == 0;
  return ok ? 1 : 0;
}

std::int32_t float_seek(SoundDevice* dev, std::int32_t sample) {
  if (sample < 0 || std::fseek(dev->file, kHeaderBytes + long{sample} * 4, SEEK_SET) != 0) {
    return -1;
  }
  floats(dev)->position = sample;
  return sample;
}

constexpr SoundDeviceKind kFloatKind = {"Klatt default",
                                        "dat",
                                        "klatt",
                                        1,
                                        11025,
                                        32,
                                        float_open,
                                        release_state<FloatFile>,
                                        float_sample_range,
                                        float_write,
                                        float_read,
                                        float_finish,
                                        float_seek,
                                        default_announce,
                                        default_length,
                                        default_pause,
                                        default_abort,
                                        default_playing};

}  // namespace

const SoundDeviceKind* klatt_kind() { return &kFloatKind; }

}  // namespace korvan
