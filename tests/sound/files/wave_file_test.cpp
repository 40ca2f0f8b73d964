/*
 * Writes WAVE files through the device calls and checks the 44-byte header, the stored samples,
 * seeking and the refusal of headers that contradict themselves. Most tests start from write_file,
 * look at or alter the bytes on disk, then open the file again through read_file or the device
 * calls. Header fields are little-endian, and the expected sizes follow from the sample count: the
 * data size is samples times bytes per sample, and the RIFF size is the file size less 8.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sound_files_test_support.h"

namespace korvan {
namespace {

using testing::Bytes;
using WaveFileTest = testing::SoundFileTest;

std::vector<std::int32_t> ramp(int n, int step) {
  std::vector<std::int32_t> v(n);
  // For the non-negative products used here, the remainder lies in 0..65535, so each value fits 16
  // bits. The ramp starts at -32768, and ramp(1000, 37) ends at 36963 - 32768 = 4195.
  for (int i = 0; i < n; ++i) v[i] = (i * step) % 65536 - 32768;
  return v;
}

TEST_F(WaveFileTest, WritesAHeaderWithTheSizesOfWhatWasWritten) {
  const char* name = path("t.wav");
  ASSERT_EQ(write_file(name, 11025, 16, ramp(1000, 37)), 1);
  const Bytes b = testing::read_bytes(name);
  ASSERT_EQ(b.size(), 2044u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(testing::le32_at(b, 4), 2036u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(testing::le32_at(b, 16), 16u);
  EXPECT_EQ(testing::le16_at(b, 20), 1);
  EXPECT_EQ(testing::le16_at(b, 22), 1);
  EXPECT_EQ(testing::le32_at(b, 24), 11025u);
  // Bytes per second: 11025 samples of 2 bytes each.
  EXPECT_EQ(testing::le32_at(b, 28), 22050u);
  EXPECT_EQ(testing::le16_at(b, 32), 2);
  EXPECT_EQ(testing::le16_at(b, 34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(testing::le32_at(b, 40), 2000u);
}

// Rates whose bytes per second pass the int32 range still get the header field's 32 bits.
TEST_F(WaveFileTest, HighRatesGetTheirBytesPerSecond) {
  const char* name = path("t.wav");
  // Even this rate passes the int32 range if it is multiplied by 8 bits before the division by 8,
  // since that product is 2400000000.
  ASSERT_EQ(write_file(name, 300000000, 8, {1, 2}), 1);
  EXPECT_EQ(testing::le32_at(testing::read_bytes(name), 28), 300000000u);
  ASSERT_EQ(write_file(name, 1500000000, 16, {1, 2}), 1);
  EXPECT_EQ(testing::le32_at(testing::read_bytes(name), 28), 3000000000u);
}

TEST_F(WaveFileTest, ReadsBackWhatItWrote) {
  const char* name = path("t.wav");
  const std::vector<std::int32_t> samples = ramp(1000, 37);
  ASSERT_EQ(write_file(name, 8000, 16, samples), 1);
  SoundDevice dev;
  // read_file takes blocks of 100, so the 1000 samples also show that consecutive reads join
  // without a gap.
  EXPECT_EQ(read_file(&dev, name), samples);
  EXPECT_EQ(dev.rate, 8000);
  EXPECT_EQ(dev.bits, 16);
}

TEST_F(WaveFileTest, EightBitFilesHoldUnsignedBytes) {
  const char* name = path("t.wav");
  // 4 bits are stored as 8. With the ratio 258, -32768 becomes -127 + 128 = 1, and 40000 becomes
  // 155 + 128 = 283, which is limited to 255.
  ASSERT_EQ(write_file(name, 0, 4, {32767, -32768, 0, 40000}), 1);
  const Bytes b = testing::read_bytes(name);
  ASSERT_EQ(b.size(), 48u);
  EXPECT_EQ(testing::le32_at(b, 24), 11025u);  // rate 0 asks for the default
  EXPECT_EQ(testing::le16_at(b, 34), 8);
  EXPECT_EQ(Bytes(b.begin() + 44, b.end()), (Bytes{255, 1, 128, 255}));
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name, {128, 127}), (std::vector<std::int32_t>{255, 1, 128, 255}));
  EXPECT_EQ(dev.bits, 8);
}

TEST_F(WaveFileTest, LengthAndSeek) {
  const char* name = path("t.wav");
  const std::vector<std::int32_t> samples = ramp(300, 101);
  ASSERT_EQ(write_file(name, 11025, 16, samples), 1);
  SoundDevice dev;
  device_init(&dev);
  device_set_name(&dev, name);
  ASSERT_EQ(device_open_read(&dev), 1);
  EXPECT_EQ(device_length(&dev), 300);
  EXPECT_EQ(device_seek(&dev, 298), 298);
  std::int32_t got[10];
  // Only samples 298 and 299 are left, so a request for 10 returns 2 and the next one returns 0,
  // which is how read_file knows to stop.
  ASSERT_EQ(device_read(&dev, {0, 32767}, got, 10), 2);
  EXPECT_EQ(got[0], samples[298]);
  EXPECT_EQ(device_read(&dev, {0, 32767}, got, 10), 0);
  EXPECT_EQ(device_seek(&dev, -1), -1);
  EXPECT_EQ(device_read(&dev, {0, 32767}, got, -1), 0);
  EXPECT_EQ(device_close(&dev), 1);
}

// Bytes after the data chunk are not read as samples.
TEST_F(WaveFileTest, ReadingStopsAtTheEndOfTheData) {
  const char* name = path("t.wav");
  ASSERT_EQ(write_file(name, 11025, 16, {1, 2, 3}), 1);
  Bytes b = testing::read_bytes(name);
  // An empty LIST chunk of 8 bytes, which would show up as four extra samples if the data size
  // were ignored. The RIFF size keeps its old value, so a file longer than that size must still
  // open.
  for (unsigned char c : Bytes{'L', 'I', 'S', 'T', 0, 0, 0, 0}) b.push_back(c);
  testing::write_bytes(name, b);
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(WaveFileTest, RefusesDamagedHeaders) {
  const char* good = path("good.wav");
  ASSERT_EQ(write_file(good, 11025, 16, ramp(10, 1000)), 1);
  const Bytes original = testing::read_bytes(good);
  struct Damage {
    const char* what;
    std::size_t at;
    std::uint32_t value;
  } damages[] = {
      {"RIFF size beyond the file", 4, 64},
      {"not WAVE", 8, 0x45564157u + 1},
      {"format size", 16, 18},
      {"not PCM", 20, 0x00010003u},
      {"two channels", 20, 0x00020001u},
      {"rate 0", 24, 0},
      {"negative rate", 24, 0x80000000u},
      {"byte rate", 28, 11025},
      {"block align 4", 32, 0x00100004u},
      {"bits 12", 32, 0x000C0002u},
      {"data size too small", 40, 2},
      {"negative data size", 40, 0xFFFFFFF0u},
  };
  // The good file has 64 bytes and a RIFF size of 56. A 32-bit write at 20 or 32 covers two 16-bit
  // fields, the lower one in the low half: 0x00010003 is format 3 with one channel, and 0x00100004
  // is block align 4 with the correct 16 bits.
  for (const Damage& d : damages) {
    Bytes b = original;
    testing::put_le32(&b, d.at, d.value);
    const char* name = path("bad.wav");
    testing::write_bytes(name, b);
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    EXPECT_EQ(device_open_read(&dev), 0) << d.what;
    // A refused open must leave nothing to close, which is why this loop never calls device_close.
    EXPECT_EQ(dev.state, DeviceState::closed) << d.what;
    EXPECT_EQ(dev.file, nullptr) << d.what;
  }
}

TEST_F(WaveFileTest, RefusesAChunkBetweenFormatAndData) {
  const char* name = path("t.wav");
  ASSERT_EQ(write_file(name, 11025, 16, {5, 6}), 1);
  Bytes b = testing::read_bytes(name);
  const Bytes extra = {'f', 'a', 'c', 't', 4, 0, 0, 0, 2, 0, 0, 0};
  b.insert(b.begin() + 36, extra.begin(), extra.end());
  // The RIFF size is corrected to 60 - 8 = 52, so the inserted 12-byte chunk is the only reason
  // left for refusing the file.
  testing::put_le32(&b, 4, static_cast<std::uint32_t>(b.size() - 8));
  testing::write_bytes(name, b);
  SoundDevice dev;
  EXPECT_TRUE(read_file(&dev, name).empty());
}

TEST_F(WaveFileTest, EveryTruncationIsRefusedOrReadShort) {
  const char* good = path("good.wav");
  ASSERT_EQ(write_file(good, 11025, 16, ramp(50, 999)), 1);
  const Bytes original = testing::read_bytes(good);
  for (std::size_t size = 0; size < original.size(); ++size) {
    const char* name = path("cut.wav");
    testing::write_bytes(name, Bytes(original.begin(), original.begin() + size));
    SoundDevice dev;
    const std::vector<std::int32_t> got = read_file(&dev, name);
    // An upper bound, since a cut file may be refused or read in part. A file of 47 bytes holds 3
    // bytes of data, so at most one whole sample may come out.
    EXPECT_LE(got.size(), size < 44 ? 0 : (size - 44) / 2) << size;
  }
}

}  // namespace
}  // namespace korvan
