// The CSL sound file: little-endian chunks inside a "FORM" of type "DS16". A 32-byte "HEDR" chunk
// holds the date of writing, the rate, the number of samples and the peak of each channel; an
// "SDA_" (or "SDB_") chunk holds 16-bit samples; other chunks are skipped. A chunk size that would
// leave the file, or run backwards, refuses the file, so reading always ends.
#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <new>

#include "sound/byte_order.h"
#include "sound/csl_rate.h"
#include "sound/registry.h"
#include "sound/sample_blocks.h"

namespace korvan {
namespace {

constexpr SampleRange kWordRange = {0, 32767};
constexpr std::int32_t kHeaderChunkBytes = 32;
constexpr std::size_t kDateBytes = 20;

// The state behind dev->priv, deleted by release_state<CslFile>. The default offsets are the
// layout of a written file: 12 bytes of "FORM", "DS16" and size, then a "HEDR" chunk of 8 + 32
// bytes, which puts the sample chunk at 52. open_read replaces them with the offsets it finds.
struct CslFile {
  std::int32_t rate = 0;
  std::int32_t samples = 0;
  std::int16_t peak_a = -1;
  std::int16_t peak_b = -1;
  std::int32_t position = 0;
  long header_offset = 12;  // of the "HEDR" chunk
  long data_offset = 52;    // of the sample chunk
};

CslFile* csl(SoundDevice* dev) { return static_cast<CslFile*>(dev->priv); }

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The date as "Jun 30 21:49:08 1993": the usual 24-character date text without its weekday.
std::array<char, kDateBytes> date_text() {
  std::array<char, 64> text{};
  const std::time_t now = std::time(nullptr);
  if (const std::tm* t = std::localtime(&now); t != nullptr) {
    // The day takes three columns, so "Jun  5 09:03:07 1993" has 20 characters like any two-digit
    // day; they fill kDateBytes exactly and leave no terminator. When localtime fails, the field
    // is twenty zero bytes.
    std::snprintf(text.data(), text.size(), "%s%3d %.2d:%.2d:%.2d %d", kMonths[t->tm_mon % 12],
                  t->tm_mday, t->tm_hour, t->tm_min, t->tm_sec, t->tm_year + 1900);
  }
  std::array<char, kDateBytes> out{};
  std::memcpy(out.data(), text.data(), std::min(std::strlen(text.data()), out.size()));
  return out;
}

bool skip(std::FILE* f, std::int64_t bytes) {
  return std::fseek(f, static_cast<long>(bytes), SEEK_CUR) == 0;
}

// Starts just after the tag and leaves the file at the next chunk, since 20 + 4 + 4 + 2 + 2 makes
// up the 32 bytes. The terms read in file order and cannot be rearranged.
bool read_header_chunk(std::FILE* f, CslFile* c) {
  std::int32_t size = 0;
  return read_le32(f, &size) && size == kHeaderChunkBytes && skip(f, kDateBytes) &&
         read_le32(f, &c->rate) && c->rate != 0 && read_le32(f, &c->samples) &&
         read_le16(f, &c->peak_a) && read_le16(f, &c->peak_b);
}

// Reads a chunk's size and skips its body; false when the body would pass the end of the file.
bool skip_chunk(std::FILE* f, std::int64_t file_size, std::int32_t* size) {
  if (read_le32(f, size) == 0 || *size < 0) return false;
  const long body = std::ftell(f);
  // The sum is taken in 64 bits, so a size near the int32 maximum cannot wrap round and pass the
  // test.
  return body >= 0 && body + std::int64_t{*size} <= file_size && skip(f, *size);
}

enum class Chunk { end, header, data, other, bad };

Chunk next_chunk(std::FILE* f, std::array<char, 4>* name) {
  const std::size_t got = std::fread(name->data(), 1, name->size(), f);
  // No byte left at a chunk boundary is the normal end; one to three bytes are a tag cut short.
  if (got == 0) return Chunk::end;
  if (got < name->size()) return Chunk::bad;
  if (std::memcmp(name->data(), "HEDR", 4) == 0) return Chunk::header;
  if (std::memcmp(name->data(), "SDA_", 4) == 0 || std::memcmp(name->data(), "SDB_", 4) == 0) {
    return Chunk::data;
  }
  return Chunk::other;
}

// Needs both a header and a sample chunk, in either order; when one of them occurs twice, the
// later one counts.
bool read_chunks(std::FILE* f, std::int64_t file_size, CslFile* c) {
  bool have_header = false, have_data = false;
  std::array<char, 4> name{};
  for (Chunk chunk = next_chunk(f, &name); chunk != Chunk::end; chunk = next_chunk(f, &name)) {
    const long offset = std::ftell(f) - 4;
    std::int32_t size = 0;
    if (chunk == Chunk::bad) return false;
    if (chunk == Chunk::header) {
      if (!read_header_chunk(f, c)) return false;
      c->header_offset = offset;
      have_header = true;
    } else {
      if (!skip_chunk(f, file_size, &size)) return false;
      if (chunk == Chunk::data) {
        c->data_offset = offset;
        // Two bytes a sample, so 2000 bytes give 1000. When the header came first, as in a written
        // file, this replaces the count read from it.
        c->samples = size / 2;
        have_data = true;
      }
    }
  }
  return have_header && have_data;
}

std::int16_t open_read(SoundDevice* dev) {
  std::FILE* f = dev->file;
  const std::int64_t file_size = measure_file(f);
  std::int32_t form_size = 0;
  // The form size covers what follows the first 12 bytes: a file of 2060 bytes needs at least
  // 2048, and a larger value is accepted.
  if (file_size < 12 || !read_tag(f, "FORM") || !read_tag(f, "DS16") || !read_le32(f, &form_size) ||
      form_size < file_size - 12) {
    return 0;
  }
  CslFile c;
  if (!read_chunks(f, file_size, &c) || std::fseek(f, c.data_offset + 8, SEEK_SET) != 0) return 0;
  // The state is allocated only after the file has been accepted, so a return of 0 leaves nothing
  // to free and dev->priv untouched.
  auto* state = new (std::nothrow) CslFile(c);
  if (state == nullptr) return 0;
  dev->priv = state;
  // sound_kind_probe may call this while dev->kind is still another kind, and it returns dev->kind
  // as the one found.
  dev->kind = csl_kind();
  dev->rate = csl_round_rate(c.rate);
  dev->bits = 16;
  return 1;
}

std::int16_t open_write(SoundDevice* dev) {
  // Leaves room for the heads, 12 + 40 + 8 bytes; csl_finish fills them in once the count and the
  // peak are known.
  if (std::fseek(dev->file, 60, SEEK_SET) != 0) return 0;
  auto* c = new (std::nothrow) CslFile;
  if (c == nullptr) return 0;
  dev->rate = csl_round_rate(dev->rate);
  dev->bits = 16;
  c->rate = dev->rate;
  dev->priv = c;
  return 1;
}

std::int16_t csl_open(const SoundDeviceKind*, SoundDevice* dev) {
  return dev->state == DeviceState::writing ? open_write(dev) : open_read(dev);
}

// The range the stored words are taken to span: a peak_a of 12000 gives {0, 12000}. peak_b counts
// only when peak_a is 0 or less. With neither above 0 (-1 is "none seen") the full word range
// applies, so max is never 0.
SampleRange range_of(const CslFile& c) {
  if (c.peak_a > 0) return {0, c.peak_a};
  if (c.peak_b > 0) return {0, c.peak_b};
  return kWordRange;
}

std::int16_t csl_sample_range(SoundDevice* dev, SampleRange* out) {
  *out = range_of(*csl(dev));
  return 16;
}

// Samples are stored as 16-bit words whatever peak has been seen so far; the peak only records the
// largest of them.
std::int16_t csl_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                       std::int16_t count) {
  CslFile& c = *csl(dev);
  // Works on a copy, so a failed write leaves the recorded peak, position and count as they were.
  std::int32_t peak = c.peak_a;
  const bool ok = write_samples(dev->file, from, kWordRange, samples, count, 2,
                                [&peak](unsigned char* p, std::int32_t v) {
                                  store_le16(p, v);
                                  // -32768 has the magnitude 32768, which peak_a could not hold,
                                  // so it counts as 32767.
                                  peak = std::max(peak, std::min(v < 0 ? -v : v, 32767));
                                });
  if (!ok) return 0;
  c.peak_a = static_cast<std::int16_t>(peak);
  c.position += count;
  // Writing over earlier samples does not lower the count: with 1000 samples, 100 written at 200
  // move position to 300 and leave samples at 1000.
  c.samples = std::max(c.samples, c.position);
  return 1;
}

std::int16_t csl_read(SoundDevice* dev, SampleRange to, std::int32_t* samples, std::int16_t count) {
  CslFile& c = *csl(dev);
  // Stops at the last sample, so a chunk behind the data is not read as sound: at position 900 of
  // 1000, a request for 256 becomes 100. Past the end the difference is negative and becomes 0.
  // clamp needs count to be 0 or more, which device_read ensures.
  const int want = std::clamp(c.samples - c.position, 0, int{count});
  const int got = read_samples(dev->file, range_of(c), to, samples, want, 2,
                               [](const unsigned char* p) { return std::int32_t{load_le16(p)}; });
  c.position += got;
  return static_cast<std::int16_t>(got);
}

// Sample 100 of a written file lies at 52 + 8 + 200 = 260. There is no check against the count;
// csl_read gives 0 samples past the end. On failure position keeps its value.
std::int32_t csl_seek(SoundDevice* dev, std::int32_t sample) {
  CslFile& c = *csl(dev);
  if (sample < 0 || std::fseek(dev->file, c.data_offset + 8 + long{sample} * 2, SEEK_SET) != 0) {
    return -1;
  }
  c.position = sample;
  return sample;
}

// Fills in the heads around samples already written. 1000 samples give a data size of 2000, a file
// size of 2060 and a form size of 2048, the least that open_read accepts. The flush makes a
// failure to write buffered data show in the result.
bool write_chunk_heads(std::FILE* f, const CslFile& c) {
  const std::array<char, kDateBytes> date = date_text();
  const std::int32_t data_bytes = c.samples * 2;
  const std::int64_t file_size = c.data_offset + 8 + data_bytes;
  return std::fseek(f, 0, SEEK_SET) == 0 && write_tag(f, "FORM") && write_tag(f, "DS16") &&
         write_le32(f, static_cast<std::int32_t>(file_size - 12)) &&
         std::fseek(f, c.header_offset, SEEK_SET) == 0 && write_tag(f, "HEDR") &&
         write_le32(f, kHeaderChunkBytes) &&
         std::fwrite(date.data(), 1, date.size(), f) == date.size() && write_le32(f, c.rate) &&
         write_le32(f, c.samples) && write_le16(f, c.peak_a) && write_le16(f, c.peak_b) &&
         std::fseek(f, c.data_offset, SEEK_SET) == 0 && write_tag(f, "SDA_") &&
         write_le32(f, data_bytes) && std::fflush(f) == 0;
}

std::int16_t csl_finish(SoundDevice* dev) {
  if (!write_chunk_heads(dev->file, *csl(dev))) return 0;
  return csl_seek(dev, 0) == 0 ? 1 : 0;
}

constexpr SoundDeviceKind kCslKind = {"Kay CSL",
                                      "nsp",
                                      "csl",
                                      1,
                                      12500,
                                      16,
                                      csl_open,
                                      release_state<CslFile>,
                                      csl_sample_range,
                                      csl_write,
                                      csl_read,
                                      csl_finish,
                                      csl_seek,
                                      default_announce,
                                      default_length,
                                      default_pause,
                                      default_abort,
                                      default_playing};

}  // namespace

const SoundDeviceKind* csl_kind() { return &kCslKind; }

}  // namespace korvan
