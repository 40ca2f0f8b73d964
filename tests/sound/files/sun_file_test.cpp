/*
 * Writes small .au and .snd files through the device calls, then checks their raw bytes or reads
 * them back. The fixture gives each test its own folder and a newly filled registry, so a test
 * shares no files or kinds with another. Damaged files are made by writing a good one, changing or
 * cutting its bytes and opening the result. The offsets used throughout are those of the header's
 * big-endian 32-bit fields: header size at 4, data size at 8, encoding at 12, rate at 16 and
 * channels at 20, with samples from 24.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sound/mulaw.h"
#include "sound_files_test_support.h"

namespace korvan {
namespace {

using testing::Bytes;
using SunFileTest = testing::SoundFileTest;

TEST_F(SunFileTest, WritesTheEncodingThatTheKindAndBitsAskFor) {
  struct Case {
    const char* kind;
    std::int16_t bits;
    std::uint32_t encoding;
    std::size_t sample_bytes;
  } cases[] = {
      {"sunpcm", 12, 3, 2},  {"sunpcm", 8, 2, 1}, {"sunmu", 16, 1, 1},
      {"nextpcm", 16, 3, 2}, {"nextmu", 8, 1, 1},
  };
  // The kind is set by hand, so the NeXT kinds are written although the name ends in .au. 12 bits
  // are stored as 16, while the mu-law kinds take one byte per sample even when 16 bits are asked
  // for.
  for (const Case& c : cases) {
    const char* name = path("t.au");
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    device_set_kind(&dev, c.kind);
    device_bits(&dev, c.bits);
    ASSERT_EQ(device_open_write(&dev), 1) << c.kind;
    const std::int32_t samples[] = {1000, -1000, 0};
    ASSERT_EQ(device_write(&dev, {0, 32767}, samples, 3), 1);
    ASSERT_EQ(device_close(&dev), 1);
    const Bytes b = testing::read_bytes(name);
    ASSERT_EQ(b.size(), 24 + 3 * c.sample_bytes) << c.kind << c.bits;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), ".snd");
    EXPECT_EQ(testing::be32_at(b, 4), 24u);
    EXPECT_EQ(testing::be32_at(b, 8), 3 * c.sample_bytes) << c.kind << c.bits;
    EXPECT_EQ(testing::be32_at(b, 12), c.encoding) << c.kind << c.bits;
    // No rate was set, so this is the default that device_init leaves in place.
    EXPECT_EQ(testing::be32_at(b, 16), 16000u);
    EXPECT_EQ(testing::be32_at(b, 20), 1u);
    if (c.encoding == 1) {
      EXPECT_EQ(b[24], linear_to_mulaw(1000));
      // Mu-law stores its bits inverted, so a zero sample is 0xFF and not 0.
      EXPECT_EQ(b[26], 0xFF);
    }
  }
}

TEST_F(SunFileTest, StoresLinearSamplesAsSignedBigEndian) {
  const std::vector<std::int32_t> samples = {32767, -32768, 1000, 0};
  const char* pcm16 = path("a.au");
  ASSERT_EQ(write_file(pcm16, 8000, 16, samples), 1);
  const Bytes b16 = testing::read_bytes(pcm16);
  EXPECT_EQ(Bytes(b16.begin() + 24, b16.end()),
            (Bytes{0x7F, 0xFF, 0x80, 0x00, 0x03, 0xE8, 0x00, 0x00}));
  const char* pcm8 = path("b.au");
  ASSERT_EQ(write_file(pcm8, 8000, 8, samples), 1);
  const Bytes b8 = testing::read_bytes(pcm8);
  // The ratio to 8 bits is 32767 / 127 = 258, and division drops the remainder: -32768 / 258 =
  // -127, which is 0x81, and 1000 / 258 = 3.
  EXPECT_EQ(Bytes(b8.begin() + 24, b8.end()), (Bytes{0x7F, 0x81, 0x03, 0x00}));
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, pcm8, {0, 127}), (std::vector<std::int32_t>{127, -127, 3, 0}));
}

TEST_F(SunFileTest, ReadingChoosesTheKindByEncodingWithinTheFamily) {
  struct Case {
    const char* written_as;
    const char* read_name;
    const char* description;
    std::int16_t bits;
  } cases[] = {
      {"sunmu", "x.au", "Sun Mu-law", 8},
      {"sunpcm", "y.au", "Sun PCM", 16},
      {"nextmu", "z.snd", "NeXT Mu-law", 8},
      {"sunmu", "w.snd", "NeXT Mu-law", 8},
  };
  // The name's ending picks Sun or NeXT and the header's encoding picks mu-law or PCM, so a file
  // written as sunmu but named w.snd comes back as NeXT Mu-law.
  for (const Case& c : cases) {
    const char* name = path(c.read_name);
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    device_set_kind(&dev, c.written_as);
    ASSERT_EQ(device_open_write(&dev), 1);
    const std::int32_t samples[] = {0, 8000, -8000, 0, 0};
    ASSERT_EQ(device_write(&dev, {0, 32767}, samples, 5), 1);
    ASSERT_EQ(device_close(&dev), 1);
    SoundDevice in;
    const std::vector<std::int32_t> got = read_file(&in, name);
    ASSERT_EQ(got.size(), 5u) << c.read_name;
    EXPECT_STREQ(in.kind->description, c.description) << c.read_name;
    EXPECT_EQ(in.bits, c.bits);
    EXPECT_EQ(in.rate, 16000);
    if (c.bits == 8) {
      // Mu-law loses precision, so the expected value is 8000 after one trip through the codec,
      // not 8000 itself.
      EXPECT_EQ(got[1], mulaw_to_linear(linear_to_mulaw(8000)));
    } else {
      EXPECT_EQ(got[1], 8000);
    }
  }
}

TEST_F(SunFileTest, AnUnrecordedDataSizeReadsToTheEnd) {
  const char* name = path("t.au");
  ASSERT_EQ(write_file(name, 16000, 16, {1, 2, 3, 4}), 1);
  Bytes b = testing::read_bytes(name);
  // All ones marks the size as not recorded. The two bytes added below form one more big-endian
  // sample, 9, which must be read as well.
  testing::put_be32(&b, 8, 0xFFFFFFFFu);
  b.push_back(0);
  b.push_back(9);
  testing::write_bytes(name, b);
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name), (std::vector<std::int32_t>{1, 2, 3, 4, 9}));
}

TEST_F(SunFileTest, RefusesDamagedHeaders) {
  const char* good = path("good.au");
  ASSERT_EQ(write_file(good, 16000, 16, {1, 2, 3, 4}), 1);
  const Bytes original = testing::read_bytes(good);
  struct Damage {
    const char* what;
    std::size_t at;
    std::uint32_t value;
  } damages[] = {
      {"header size beyond the file", 4, 40},
      {"header size inside the fields", 4, 8},
      {"negative header size", 4, 0x80000000u},
      {"data size short of the file", 8, 6},
      {"data size past the file", 8, 10},
      {"negative data size", 8, 0x80000000u},
      {"encoding 0", 12, 0},
      {"encoding 27", 12, 27},
      {"rate 0", 16, 0},
      {"stereo", 20, 2},
  };
  // The good file has 24 + 8 = 32 bytes. Each case changes one field of a new copy, so a refusal
  // comes from that field alone; data sizes 6 and 10 lie just either side of the true 8.
  for (const Damage& d : damages) {
    Bytes b = original;
    testing::put_be32(&b, d.at, d.value);
    const char* name = path("bad.au");
    testing::write_bytes(name, b);
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    EXPECT_EQ(device_open_read(&dev), 0) << d.what;
  }
  // Even a cut at 30 bytes, which leaves three whole samples, must yield nothing, because the
  // recorded data size of 8 no longer matches.
  for (std::size_t size = 0; size < original.size(); ++size) {
    const char* name = path("cut.au");
    testing::write_bytes(name, Bytes(original.begin(), original.begin() + size));
    SoundDevice dev;
    EXPECT_TRUE(read_file(&dev, name).empty()) << size;
  }
}

}  // namespace
}  // namespace korvan
