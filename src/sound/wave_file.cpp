// The WAVE sound file: a 44-byte little-endian header ("RIFF", "WAVE", a 16-byte "fmt " chunk of
// mono PCM, "data") followed by unsigned 8-bit or signed 16-bit samples. A file is read only when
// its header is exactly that; a header being written is provisional until finish rewrites it with
// the sizes of what was written.
#include <algorithm>
#include <new>

#include "sound/byte_order.h"
#include "sound/registry.h"
#include "sound/sample_blocks.h"
#include "sound/sample_range.h"

namespace korvan {
namespace {

// Opens a file either by checking its header and adopting the rate, width and length found there,
// or by skipping the header's 44 bytes so that samples can be written behind them. The WaveFile
// stored in dev->priv then carries the state that reading, writing, seeking and finishing share.
// Its position moves along with the stream, so a jump to another sample has to go through
// wave_seek. When writing, wave_finish must follow the last write, because nothing else here
// writes the header.
constexpr long kHeaderBytes = 44;

struct WaveFile {
  std::int32_t samples = 0;  // in the file
  std::int16_t channels = 1;
  std::int32_t rate = 0;
  std::int16_t bits = 0;
  // Counted in samples, not bytes. It must match the stream's place, since wave_read works out
  // from it how many samples are left.
  std::int32_t position = 0;
  SampleRange range{};
};

WaveFile* wave(SoundDevice* dev) { return static_cast<WaveFile*>(dev->priv); }

int width(const WaveFile& w) { return w.bits / 8; }

struct WaveFormat {
  std::int32_t rate = 0;
  std::int16_t bits = 0;
  // Bytes as the header states them; open_read turns them into samples.
  std::int32_t data_bytes = 0;
};

// Checks the header field by field; anything else than a plain mono PCM header refuses the file.
bool read_header(std::FILE* f, WaveFormat* out) {
  const std::int64_t file_size = measure_file(f);
  std::int32_t riff = 0, fmt_size = 0, byte_rate = 0;
  std::int16_t format = 0, channels = 0, align = 0;
  if (file_size < kHeaderBytes || read_tag(f, "RIFF") == 0 || read_le32(f, &riff) == 0)
    return false;
  // The RIFF size counts what follows its own field, hence the 8: a file of 1044 bytes may state
  // at most 1036.
  if (riff < 0 || riff > file_size - 8 || read_tag(f, "WAVE") == 0 || read_tag(f, "fmt ") == 0) {
    return false;
  }
  if (read_le32(f, &fmt_size) == 0 || fmt_size != 16 || read_le16(f, &format) == 0 || format != 1) {
    return false;
  }
  if (read_le16(f, &channels) == 0 || channels != 1 || read_le32(f, &out->rate) == 0 ||
      out->rate <= 0 || read_le32(f, &byte_rate) == 0 || read_le16(f, &align) == 0) {
    return false;
  }
  // At 22050 Hz, 16-bit samples need align 2 and byte_rate 44100. The product is taken in 64 bits
  // so that a large rate cannot overflow it.
  if ((align != 1 && align != 2) || byte_rate != std::int64_t{align} * out->rate) return false;
  if (read_le16(f, &out->bits) == 0 || (out->bits != 8 && out->bits != 16) ||
      out->bits / 8 != align) {
    return false;
  }
  // The RIFF size may not reach past the data chunk: with 1000 data bytes 1036 passes and 1037 is
  // refused. The last field read ends at byte 44, which leaves the stream on the first sample.
  return read_tag(f, "data") != 0 && read_le32(f, &out->data_bytes) != 0 && out->data_bytes >= 0 &&
         std::int64_t{out->data_bytes} + 36 >= riff;
}

std::int16_t open_read(SoundDevice* dev) {
  WaveFormat format;
  if (!read_header(dev->file, &format)) return 0;
  auto* w = new (std::nothrow) WaveFile;
  if (w == nullptr) return 0;
  w->rate = format.rate;
  w->bits = format.bits;
  // An odd last byte of 16-bit data is not counted: 1001 bytes give 500 samples.
  w->samples = format.bits == 16 ? format.data_bytes / 2 : format.data_bytes;
  w->range = pcm_range(format.bits);
  dev->priv = w;
  dev->kind = wave_kind();
  dev->rate = format.rate;
  dev->bits = format.bits;
  return 1;
}

// Needs a seekable file, since the header is filled in after the samples. Both failure returns
// come before dev->priv is set, so they leave no state behind.
std::int16_t open_write(SoundDevice* dev) {
  if (std::fseek(dev->file, kHeaderBytes, SEEK_SET) != 0) return 0;
  auto* w = new (std::nothrow) WaveFile;
  if (w == nullptr) return 0;
  if (dev->rate == 0) dev->rate = 11025;
  // Only two widths are written: a request for 12 bits becomes 16, and 0 becomes 8. The device
  // fields are updated too, so the caller sees what is in use.
  dev->bits = dev->bits <= 8 ? 8 : 16;
  w->rate = dev->rate;
  w->bits = dev->bits;
  w->range = pcm_range(dev->bits);
  dev->priv = w;
  return 1;
}

std::int16_t wave_open(const SoundDeviceKind*, SoundDevice* dev) {
  return dev->state == DeviceState::writing ? open_write(dev) : open_read(dev);
}

std::int16_t wave_sample_range(SoundDevice* dev, SampleRange* out) {
  *out = wave(dev)->range;
  return wave(dev)->bits;
}

std::int16_t wave_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                        std::int16_t count) {
  WaveFile& w = *wave(dev);
  const bool ok = w.bits == 8
                      ? write_samples(dev->file, from, w.range, samples, count, 1,
                                      [](unsigned char* p, std::int32_t v) {
                                        *p = static_cast<unsigned char>(v);
                                      })
                      : write_samples(dev->file, from, w.range, samples, count, 2, store_le16);
  if (!ok) return 0;
  w.position += count;
  // Overwriting earlier samples must not shorten the file: with 1000 samples, a seek to 200 and a
  // write of 100 leave position at 300 and samples at 1000.
  w.samples = std::max(w.samples, w.position);
  return 1;
}

// Reading stops at the end of the data chunk, so a chunk after it is never taken for samples.
std::int16_t wave_read(SoundDevice* dev, SampleRange to, std::int32_t* samples,
                       std::int16_t count) {
  WaveFile& w = *wave(dev);
  // With 1000 samples and position 900, a count of 200 is cut to 100. A position beyond the end
  // gives a negative remainder, which becomes 0.
  const int want = std::clamp(w.samples - w.position, 0, int{count});
  const int got =
      w.bits == 8 ? read_samples(dev->file, w.range, to, samples, want, 1,
                                 [](const unsigned char* p) { return std::int32_t{*p}; })
                  : read_samples(dev->file, w.range, to, samples, want, 2,
                                 [](const unsigned char* p) { return std::int32_t{load_le16(p)}; });
  w.position += got;
  return static_cast<std::int16_t>(got);
}

// The header field is 32 bits without sign: a high rate of 16-bit samples passes int32.
std::int32_t byte_rate(const WaveFile& w) {
  return static_cast<std::int32_t>(std::int64_t{w.rate} * w.bits / 8);
}

// The RIFF size is the data plus the 36 header bytes after its field: 1000 samples of 16 bits give
// 2000 and 2036. The flush is part of the result, so a failure to write out buffered bytes is
// reported here.
bool write_header(std::FILE* f, const WaveFile& w) {
  const std::int32_t data_bytes = w.samples * width(w);
  return std::fseek(f, 0, SEEK_SET) == 0 && write_tag(f, "RIFF") &&
         write_le32(f, data_bytes + 36) && write_tag(f, "WAVE") && write_tag(f, "fmt ") &&
         write_le32(f, 16) && write_le16(f, 1) && write_le16(f, w.channels) &&
         write_le32(f, w.rate) && write_le32(f, byte_rate(w)) &&
         write_le16(f, static_cast<std::int16_t>(width(w))) && write_le16(f, w.bits) &&
         write_tag(f, "data") && write_le32(f, data_bytes) && std::fflush(f) == 0;
}

// Sample 100 of a 16-bit file lies at byte 44 + 200 = 244. On failure position keeps its old
// value. There is no upper limit here; wave_read returns 0 samples from beyond the end.
std::int32_t wave_seek(SoundDevice* dev, std::int32_t sample) {
  WaveFile& w = *wave(dev);
  if (sample < 0 || std::fseek(dev->file, kHeaderBytes + long{sample} * width(w), SEEK_SET) != 0) {
    return -1;
  }
  w.position = sample;
  return sample;
}

// The header write leaves the stream at byte 44 while position still counts the written samples;
// the seek to 0 brings both together again.
std::int16_t wave_finish(SoundDevice* dev) {
  if (!write_header(dev->file, *wave(dev))) return 0;
  return wave_seek(dev, 0) == 0 ? 1 : 0;
}

std::int32_t wave_length(SoundDevice* dev) { return wave(dev)->samples; }

// The entries are matched by place, so their order must follow the members of SoundDeviceKind.
constexpr SoundDeviceKind kWaveKind = {"Windows WAVE",
                                       "wav",
                                       "wave",
                                       1,
                                       11025,
                                       8,
                                       wave_open,
                                       release_state<WaveFile>,
                                       wave_sample_range,
                                       wave_write,
                                       wave_read,
                                       wave_finish,
                                       wave_seek,
                                       default_announce,
                                       wave_length,
                                       default_pause,
                                       default_abort,
                                       default_playing};

}  // namespace

const SoundDeviceKind* wave_kind() { return &kWaveKind; }

}  // namespace korvan
