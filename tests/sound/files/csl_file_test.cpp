/*
 * Checks the CSL sound file kind from both sides: files written through the device calls are
 * inspected byte by byte, and byte images built by hand are given to the reader. The hand-built
 * images can carry sizes that contradict their contents, which the writer would not produce. Rate
 * rounding is tested on its own, since the writer applies it to the header.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sound/csl_rate.h"
#include "sound_files_test_support.h"

namespace korvan {
namespace {

using testing::Bytes;
using CslFileTest = testing::SoundFileTest;

// A rate between two valid ones goes up to the next, as 3151 to 3200 and 12501 to 12800. The ends
// differ: above 51200 the result drops to 50000, anything below the lowest rate, negatives
// included, becomes 2500, and 0 selects 12500.
TEST(CslRate, KeepsValidRatesAndRoundsTheRestUp) {
  struct Case {
    std::int32_t asked, written;
  } cases[] = {
      {11000, 11000}, {11010, 12500}, {60000, 50000}, {0, 12500},     {8192, 8192},
      {2500, 2500},   {51200, 51200}, {51225, 50000}, {2400, 2500},   {-5, 2500},
      {3150, 3150},   {3151, 3200},   {20480, 20480}, {12501, 12800},
  };
  for (const Case& c : cases) EXPECT_EQ(csl_round_rate(c.asked), c.written) << c.asked;
  EXPECT_TRUE(csl_valid_rate(10240));
  EXPECT_FALSE(csl_valid_rate(11010));
}

TEST_F(CslFileTest, WritesTheChunksAndThePeak) {
  const char* name = path("t.nsp");
  ASSERT_EQ(write_file(name, 11010, 16, {100, -20000, 5}), 1);
  const Bytes b = testing::read_bytes(name);
  // 12 bytes of file head, 8 + 32 for the header chunk and 8 + 6 for three 16-bit samples make 66.
  // The size field at 8 leaves out the first 12, giving 54.
  ASSERT_EQ(b.size(), 66u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "FORMDS16");
  EXPECT_EQ(testing::le32_at(b, 8), 54u);
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "HEDR");
  EXPECT_EQ(testing::le32_at(b, 16), 32u);
  EXPECT_NE(b[20], 0);  // the date, "Dec 29 08:59:26 2026"
  EXPECT_EQ(b[29], ':');
  EXPECT_EQ(testing::le32_at(b, 40), 12500u);
  EXPECT_EQ(testing::le32_at(b, 44), 3u);
  // The peak is stored as a magnitude, so the sample -20000 gives 20000.
  EXPECT_EQ(testing::le16_at(b, 48), 20000);
  EXPECT_EQ(testing::le16_at(b, 50), -1);
  EXPECT_EQ(std::string(b.begin() + 52, b.begin() + 56), "SDA_");
  EXPECT_EQ(testing::le32_at(b, 56), 6u);
  EXPECT_EQ(testing::le16_at(b, 62), -20000);
}

// 11000 is a valid rate and so survives the round trip. In the 8-bit range -20000 / 157 is -127,
// which lands on 128 - 127 = 1, while 100 and 5 are less than one step and fall to the centre,
// 128.
TEST_F(CslFileTest, ReadsBackInTheRangeOfItsPeak) {
  const char* name = path("t.nsp");
  ASSERT_EQ(write_file(name, 11000, 16, {100, -20000, 5}), 1);
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name), (std::vector<std::int32_t>{100, -20000, 5}));
  EXPECT_EQ(dev.rate, 11000);
  EXPECT_EQ(dev.bits, 16);
  EXPECT_STREQ(dev.kind->description, "Kay CSL");
  // 20000 / 127 = 157 steps of the peak range make one step of the 8-bit range.
  EXPECT_EQ(read_file(&dev, name, {128, 127}), (std::vector<std::int32_t>{128, 1, 128}));
}

// Builds a CSL file from chunks: a header chunk, a skipped chunk and the data chunk.
Bytes csl_bytes(std::int32_t rate, std::int32_t skipped_size, std::uint32_t data_size) {
  static constexpr unsigned char kHead[] = {'F', 'O', 'R', 'M', 'D', 'S', '1', '6', 0, 0,
                                            0,   0,   'H', 'E', 'D', 'R', 32,  0,   0, 0};
  Bytes b;
  b.reserve(128);
  b.insert(b.end(), std::begin(kHead), std::end(kHead));
  b.resize(b.size() + 20, 'x');
  // Rate, sample count and peak lie in these 12 bytes, at offsets 40 to 51; together with the 20
  // before them they fill the 32 bytes the header chunk announces.
  b.resize(b.size() + 12, 0);
  testing::put_le32(&b, 40, static_cast<std::uint32_t>(rate));
  testing::put_le32(&b, 44, 2);
  // Little-endian 32767 as the peak, followed by -1.
  b[48] = 0xFF, b[49] = 0x7F, b[50] = 0xFF, b[51] = 0xFF;
  for (char c : std::string("NOTE")) b.push_back(static_cast<unsigned char>(c));
  b.resize(b.size() + 4);
  testing::put_le32(&b, b.size() - 4, static_cast<std::uint32_t>(skipped_size));
  // The body is 4 bytes whatever skipped_size says, so only a size of 4 is truthful. The data that
  // follows is likewise always 4 bytes, the samples 16 and -16.
  b.resize(b.size() + 4, 'n');
  for (char c : std::string("SDA_")) b.push_back(static_cast<unsigned char>(c));
  b.resize(b.size() + 4);
  testing::put_le32(&b, b.size() - 4, data_size);
  for (unsigned char c : {0x10, 0x00, 0xF0, 0xFF}) b.push_back(c);
  testing::put_le32(&b, 8, static_cast<std::uint32_t>(b.size() - 12));
  return b;
}

TEST_F(CslFileTest, SkipsUnknownChunks) {
  const char* name = path("t.nsp");
  testing::write_bytes(name, csl_bytes(20000, 4, 4));
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name), (std::vector<std::int32_t>{16, -16}));
  EXPECT_EQ(dev.rate, 20000);
}

// A chunk size that runs backwards or past the end must end the reading, never loop on it.
TEST_F(CslFileTest, RefusesHostileChunks) {
  // The skipped chunk's body starts at 60, so a size of -12 would send the reader back to 48,
  // before the chunk itself, and 4000 far beyond the 76 bytes present. As a signed number
  // 0xFFFFFFFC is -4.
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"skipped chunk runs backwards", csl_bytes(20000, -12, 4)},
      {"skipped chunk passes the end", csl_bytes(20000, 4000, 4)},
      {"data chunk passes the end", csl_bytes(20000, 4, 6)},
      {"negative data size", csl_bytes(20000, 4, 0xFFFFFFFCu)},
      {"rate 0", csl_bytes(0, 4, 4)},
  };
  for (const Case& c : cases) {
    const char* name = path("bad.nsp");
    testing::write_bytes(name, c.bytes);
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    EXPECT_EQ(device_open_read(&dev), 0) << c.what;
  }
  const Bytes good = csl_bytes(20000, 4, 4);
  // Tries each proper prefix, from 0 to 75 bytes. Even with one byte missing nothing is returned,
  // not the first sample that is still whole.
  for (std::size_t size = 0; size < good.size(); ++size) {
    const char* name = path("cut.nsp");
    testing::write_bytes(name, Bytes(good.begin(), good.begin() + size));
    SoundDevice dev;
    EXPECT_TRUE(read_file(&dev, name).empty()) << size;
  }
}

}  // namespace
}  // namespace korvan
