// The Sun and NeXT audio file (one layout under two names): a big-endian header ".snd", header
// size, data size, encoding, rate, channels, then mu-law bytes (encoding 1), signed bytes (2) or
// signed 16-bit big-endian words (3). Reading a file re-chooses the device's kind by the encoding,
// within the family (Sun or NeXT) of the kind that was tried.
#include <algorithm>
#include <new>

#include "sound/byte_order.h"
#include "sound/mulaw.h"
#include "sound/registry.h"
#include "sound/sample_blocks.h"

namespace korvan {
namespace {

// Six fields of four bytes, the tag included.
constexpr std::int32_t kWrittenHeader = 24;
constexpr std::int32_t kSizeUnknown = -1;  // 0xFFFFFFFF

enum class Encoding : std::int16_t { mulaw = 1, linear8 = 2, linear16 = 3 };

// Held in dev->priv while the device is open. The defaults describe a new, empty 16-bit file.
// position counts samples from the start of the data, not bytes, and has to move together with the
// file position, which is why reads, writes and seeks all update it.
struct SunFile {
  std::int32_t header_size = kWrittenHeader;
  std::int32_t samples = 0;  // the data size, in samples; kSizeUnknown when not recorded
  Encoding encoding = Encoding::linear16;
  std::int32_t position = 0;
  SampleRange range{};
};

SunFile* sun(SoundDevice* dev) { return static_cast<SunFile*>(dev->priv); }

int width(Encoding e) { return e == Encoding::linear16 ? 2 : 1; }

// Mu-law bytes decode to 16-bit linear values, so they share the range of the 16-bit words;
// linear8 is signed here, with silence at 0 rather than 128.
SampleRange range_of(Encoding e) {
  return e == Encoding::linear8 ? SampleRange{0, 127} : SampleRange{0, 32767};
}

// Compares addresses, so the accessors must keep returning the same static records.
bool is_mulaw_kind(const SoundDeviceKind* kind) {
  return kind == sunmu_kind() || kind == nextmu_kind();
}

// The family is told by the first letter of the description, "Sun ..." against "NeXT ...", so
// rewording a description can change the kind chosen here. Both linear encodings map to the PCM
// kind.
const SoundDeviceKind* family_kind(const SoundDeviceKind* tried, Encoding e) {
  if (tried->description[0] == 'S') return e == Encoding::mulaw ? sunmu_kind() : sunpcm_kind();
  return e == Encoding::mulaw ? nextmu_kind() : nextpcm_kind();
}

struct SunHeader {
  std::int32_t header_size = 0;
  std::int32_t data_size = 0;
  std::int32_t encoding = 0;
  std::int32_t rate = 0;
};

// A header shorter than its six fields, or a rate not above 0, is refused as well.
bool read_header(std::FILE* f, SunHeader* h) {
  const std::int64_t file_size = measure_file(f);
  std::int32_t channels = 0;
  if (file_size < kWrittenHeader || read_tag(f, ".snd") == 0) return false;
  if (read_be32(f, &h->header_size) == 0 || h->header_size < kWrittenHeader ||
      h->header_size > file_size - 4 || read_be32(f, &h->data_size) == 0) {
    return false;
  }
  // A recorded size must account for the file exactly: header 24 and data 2000 need 2024 bytes.
  // The sum is taken in 64 bits because two large int32 fields could overflow.
  if (h->data_size != kSizeUnknown &&
      (h->data_size < 0 || std::int64_t{h->header_size} + h->data_size != file_size)) {
    return false;
  }
  if (read_be32(f, &h->encoding) == 0 || h->encoding < 1 || h->encoding > 3) return false;
  // Only mono is accepted. The seek skips whatever lies between the six fields and the data: with
  // a header size of 32, eight bytes.
  return read_be32(f, &h->rate) != 0 && h->rate > 0 && read_be32(f, &channels) != 0 &&
         channels == 1 && std::fseek(f, h->header_size, SEEK_SET) == 0;
}

std::int16_t open_read(const SoundDeviceKind* kind, SoundDevice* dev) {
  SunHeader h;
  // Nothing in dev is changed until the header is accepted and the state allocated, so a refused
  // file leaves its kind, rate and bits as they were.
  if (!read_header(dev->file, &h)) return 0;
  auto* s = new (std::nothrow) SunFile;
  if (s == nullptr) return 0;
  s->encoding = static_cast<Encoding>(h.encoding);
  s->header_size = h.header_size;
  // Bytes become samples here; an odd last byte of 16-bit data is dropped, 2001 bytes giving 1000
  // samples.
  s->samples = h.data_size == kSizeUnknown ? kSizeUnknown : h.data_size / width(s->encoding);
  s->range = range_of(s->encoding);
  dev->priv = s;
  dev->kind = family_kind(kind, s->encoding);
  dev->rate = h.rate;
  dev->bits = s->encoding == Encoding::linear16 ? 16 : 8;
  return 1;
}

std::int16_t open_write(const SoundDeviceKind* kind, SoundDevice* dev) {
  // Leaves room for the header, which sun_finish fills in once the data size is known.
  if (std::fseek(dev->file, kWrittenHeader, SEEK_SET) != 0) return 0;
  auto* s = new (std::nothrow) SunFile;
  if (s == nullptr) return 0;
  if (dev->rate == 0) dev->rate = kind->default_rate;
  if (is_mulaw_kind(kind)) {
    s->encoding = Encoding::mulaw;
  } else {
    // Only two linear widths exist, so a request for 12 bits becomes 16; dev->bits is then set to
    // what the file really holds.
    s->encoding = dev->bits > 8 ? Encoding::linear16 : Encoding::linear8;
  }
  dev->bits = s->encoding == Encoding::linear16 ? 16 : 8;
  s->range = range_of(s->encoding);
  dev->priv = s;
  return 1;
}

std::int16_t sun_open(const SoundDeviceKind* kind, SoundDevice* dev) {
  return dev->state == DeviceState::writing ? open_write(kind, dev) : open_read(kind, dev);
}

std::int16_t sun_sample_range(SoundDevice* dev, SampleRange* out) {
  *out = sun(dev)->range;
  // The bits are those stored, not those of the range: mu-law reports 8 with a maximum of 32767.
  return static_cast<std::int16_t>(width(sun(dev)->encoding) * 8);
}

bool write_encoded(SoundDevice* dev, const SunFile& s, SampleRange from,
                   const std::int32_t* samples, int count) {
  switch (s.encoding) {
    case Encoding::mulaw:
      // write_samples has already saturated v to s.range, so the narrowing to 16 bits loses
      // nothing.
      return write_samples(dev->file, from, s.range, samples, count, 1,
                           [](unsigned char* p, std::int32_t v) {
                             *p = linear_to_mulaw(static_cast<std::int16_t>(v));
                           });
    case Encoding::linear8:
      // The cast keeps the two's complement byte: -1 is stored as 255, and the int8 cast in
      // read_encoded turns it back into -1.
      return write_samples(
          dev->file, from, s.range, samples, count, 1,
          [](unsigned char* p, std::int32_t v) { *p = static_cast<unsigned char>(v); });
    case Encoding::linear16:
      break;
  }
  return write_samples(dev->file, from, s.range, samples, count, 2, store_be16);
}

std::int16_t sun_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                       std::int16_t count) {
  SunFile& s = *sun(dev);
  if (!write_encoded(dev, s, from, samples, count)) return 0;
  s.position += count;
  // The larger value is kept so that overwriting after a seek back does not shorten the file: with
  // 1000 samples, writing 50 at 100 moves position to 150 and leaves the count at 1000.
  if (s.samples != kSizeUnknown) s.samples = std::max(s.samples, s.position);
  return 1;
}

int read_encoded(SoundDevice* dev, const SunFile& s, SampleRange to, std::int32_t* samples,
                 int count) {
  switch (s.encoding) {
    case Encoding::mulaw:
      return read_samples(dev->file, s.range, to, samples, count, 1,
                          [](const unsigned char* p) { return std::int32_t{mulaw_to_linear(*p)}; });
    case Encoding::linear8:
      return read_samples(dev->file, s.range, to, samples, count, 1, [](const unsigned char* p) {
        return std::int32_t{static_cast<std::int8_t>(*p)};
      });
    case Encoding::linear16:
      break;
  }
  return read_samples(dev->file, s.range, to, samples, count, 2,
                      [](const unsigned char* p) { return std::int32_t{load_be16(p)}; });
}

std::int16_t sun_read(SoundDevice* dev, SampleRange to, std::int32_t* samples, std::int16_t count) {
  SunFile& s = *sun(dev);
  int want = count;
  // Stops at the recorded end: at position 990 of 1000, a request for 64 becomes 10. A position
  // beyond the end gives 0. With an unknown size the request stands and the end of the file limits
  // it.
  if (s.samples != kSizeUnknown) want = std::clamp(s.samples - s.position, 0, want);
  const int got = read_encoded(dev, s, to, samples, want);
  s.position += got;
  return static_cast<std::int16_t>(got);
}

std::int32_t sun_seek(SoundDevice* dev, std::int32_t sample) {
  SunFile& s = *sun(dev);
  // Sample 100 of 16-bit data behind a 24-byte header is at byte 224. The sample is not checked
  // against the count; a read after seeking past a recorded end returns 0.
  const long offset = s.header_size + long{sample} * width(s.encoding);
  if (sample < 0 || std::fseek(dev->file, offset, SEEK_SET) != 0) return -1;
  s.position = sample;
  return sample;
}

std::int16_t sun_finish(SoundDevice* dev) {
  const SunFile& s = *sun(dev);
  // The header records bytes while the state counts samples: 1000 samples of 16 bits are written
  // as 2000.
  const std::int32_t data_bytes =
      s.samples == kSizeUnknown ? kSizeUnknown : s.samples * width(s.encoding);
  std::FILE* f = dev->file;
  // The fields go out in the order read_header expects, and the first failure ends the chain.
  const bool ok = std::fseek(f, 0, SEEK_SET) == 0 && write_tag(f, ".snd") &&
                  write_be32(f, kWrittenHeader) && write_be32(f, data_bytes) &&
                  write_be32(f, static_cast<std::int32_t>(s.encoding)) &&
                  write_be32(f, dev->rate) && write_be32(f, 1) && std::fflush(f) == 0;
  // Seeking back to sample 0 takes the file position off the header and resets position; samples
  // keeps its count.
  return ok && sun_seek(dev, 0) == 0 ? 1 : 0;
}

// The four kinds share every operation and differ only in their texts and default bits; the
// operations tell them apart by the encoding in SunFile or by the kind pointer.
constexpr SoundDeviceKind make_kind(const char* description, const char* extension,
                                    const char* name, std::int16_t bits) {
  return {description,
          extension,
          name,
          1,
          16000,
          bits,
          sun_open,
          release_state<SunFile>,
          sun_sample_range,
          sun_write,
          sun_read,
          sun_finish,
          sun_seek,
          default_announce,
          default_length,
          default_pause,
          default_abort,
          default_playing};
}

constexpr SoundDeviceKind kSunPcm = make_kind("Sun PCM", "au", "sunpcm", 16);
constexpr SoundDeviceKind kSunMu = make_kind("Sun Mu-law", "au", "sunmu", 8);
constexpr SoundDeviceKind kNextPcm = make_kind("NeXT PCM", "snd", "nextpcm", 16);
constexpr SoundDeviceKind kNextMu = make_kind("NeXT Mu-law", "snd", "nextmu", 8);

}  // namespace

const SoundDeviceKind* sunpcm_kind() { return &kSunPcm; }
const SoundDeviceKind* sunmu_kind() { return &kSunMu; }
const SoundDeviceKind* nextpcm_kind() { return &kNextPcm; }
const SoundDeviceKind* nextmu_kind() { return &kNextMu; }

}  // namespace korvan
