// What this library writes as WAVE, Sun and NeXT files, sox reads with the same samples, and what
// sox writes, this library reads. Skipped where sox is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sound/mulaw.h"
#include "sound/sample_range.h"
#include "sound_files_test_support.h"

namespace korvan {
namespace {

using testing::Bytes;

bool have_sox() { return std::system("sox --version >/dev/null 2>&1") == 0; }

int run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()); }

struct Format {
  const char* file;  // the file's name, which chooses the kind
  const char* kind;  // the kind written
  std::int16_t bits;
  const char* sox_type;  // sox's file type
  const char* encoding;  // sox's sample encoding of the file and of the same samples raw
  int raw_bytes;
  SampleRange range;  // the file's own range, which the raw samples are in
};

constexpr Format kFormats[] = {
    {"w16.wav", "wave", 16, "wav", "-e signed -b 16", 2, {0, 32767}},
    {"w8.wav", "wave", 8, "wav", "-e unsigned -b 8", 1, {128, 127}},
    {"s16.au", "sunpcm", 16, "au", "-e signed -b 16", 2, {0, 32767}},
    {"s8.au", "sunpcm", 8, "au", "-e signed -b 8", 1, {0, 127}},
    {"su.au", "sunmu", 8, "au", "-e mu-law", 1, {0, 32767}},
    {"n16.snd", "nextpcm", 16, "au", "-e signed -b 16", 2, {0, 32767}},
    {"nu.snd", "nextmu", 8, "au", "-e mu-law", 1, {0, 32767}},
};

bool is_mulaw(const Format& f) { return std::string(f.encoding) == "-e mu-law"; }

// Raw 16-bit samples are little-endian, as the raw bytes built below.
std::string raw_format(const Format& f) {
  return std::string("-t raw ") + f.encoding + (f.raw_bytes == 2 ? " -L" : "");
}

// Samples in the format's own range, covering its extremes.
std::vector<std::int32_t> test_samples(const Format& f) {
  std::vector<std::int32_t> v;
  const std::int64_t low = range_low(f.range), high = range_high(f.range);
  for (std::int64_t i = 0; i < 500; ++i)
    v.push_back(static_cast<std::int32_t>(low + (i * 7919) % (high - low + 1)));
  v.push_back(static_cast<std::int32_t>(low));
  v.push_back(static_cast<std::int32_t>(high));
  if (is_mulaw(f)) {
    for (std::int32_t& s : v) s = mulaw_to_linear(linear_to_mulaw(static_cast<std::int16_t>(s)));
  }
  return v;
}

Bytes raw_of(const Format& f, const std::vector<std::int32_t>& samples) {
  Bytes b;
  for (std::int32_t s : samples) {
    if (is_mulaw(f)) {
      b.push_back(linear_to_mulaw(static_cast<std::int16_t>(s)));
    } else {
      b.push_back(static_cast<unsigned char>(s));
      if (f.raw_bytes == 2) b.push_back(static_cast<unsigned char>(s >> 8));
    }
  }
  return b;
}

class SoxInteropTest : public testing::SoundFileTest {
 protected:
  void SetUp() override {
    testing::SoundFileTest::SetUp();
    if (!have_sox()) GTEST_SKIP() << "sox is not installed";
  }
};

TEST_F(SoxInteropTest, SoxReadsWhatWeWrite) {
  for (const Format& f : kFormats) {
    const std::vector<std::int32_t> samples = test_samples(f);
    const char* name = path(f.file);
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    device_set_kind(&dev, f.kind);
    device_rate(&dev, 8000);
    device_bits(&dev, f.bits);
    ASSERT_EQ(device_open_write(&dev), 1) << f.file;
    ASSERT_EQ(
        device_write(&dev, f.range, samples.data(), static_cast<std::int16_t>(samples.size())), 1);
    ASSERT_EQ(device_close(&dev), 1);
    const char* raw = path("out.raw");
    ASSERT_EQ(
        run(std::string("sox -D -t ") + f.sox_type + " " + name + " " + raw_format(f) + " " + raw),
        0)
        << f.file;
    EXPECT_EQ(testing::read_bytes(raw), raw_of(f, samples)) << f.file;
    const std::string rate = std::string("soxi -r ") + name + " >" + path("rate.txt");
    ASSERT_EQ(run(rate), 0);
    EXPECT_EQ(testing::read_bytes(path("rate.txt")), (Bytes{'8', '0', '0', '0', '\n'})) << f.file;
  }
}

TEST_F(SoxInteropTest, WeReadWhatSoxWrites) {
  for (const Format& f : kFormats) {
    const std::vector<std::int32_t> samples = test_samples(f);
    const char* raw = path("in.raw");
    testing::write_bytes(raw, raw_of(f, samples));
    const char* name = path(f.file);
    ASSERT_EQ(run(std::string("sox -D -r 11025 -c 1 ") + raw_format(f) + " " + raw + " -t " +
                  f.sox_type + " " + f.encoding + " " + name),
              0)
        << f.file;
    SoundDevice dev;
    EXPECT_EQ(read_file(&dev, name, f.range), samples) << f.file;
    EXPECT_EQ(dev.rate, 11025) << f.file;
    EXPECT_EQ(dev.bits, f.raw_bytes == 2 ? 16 : 8) << f.file;
  }
}

}  // namespace
}  // namespace korvan
