// Support for the sound-file tests: a temporary folder per test and raw access to the bytes of a
// file, for checking layouts and building damaged files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/device_handle.h"
#include "sound/registry.h"

namespace korvan::testing {

using Bytes = std::vector<unsigned char>;

inline Bytes read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::uint32_t le32_at(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
inline std::uint32_t be32_at(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}
inline std::int16_t le16_at(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
inline void put_le32(Bytes* b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void put_be32(Bytes* b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// A fresh folder and the nine registered kinds for every test.
class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sound_registry();
    ASSERT_EQ(register_sound_kinds(), 1);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("korvan-sound-") + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    reset_sound_registry();
  }

  // A path in the test's folder; kept alive by the fixture, since devices keep the pointer.
  const char* path(const std::string& name) {
    names_.push_back((dir_ / name).string());
    return names_.back().c_str();
  }

  // Writes the samples, given in range from, to a new device of that name; returns close's result.
  int write_file(const char* name, std::int32_t rate, std::int16_t bits,
                 const std::vector<std::int32_t>& samples, SampleRange from = {0, 32767}) {
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, name);
    device_rate(&dev, rate);
    device_bits(&dev, bits);
    if (device_open_write(&dev) == 0) return -1;
    if (!samples.empty() &&
        device_write(&dev, from, samples.data(), static_cast<std::int16_t>(samples.size())) == 0) {
      device_close(&dev);
      return -2;
    }
    return device_close(&dev);
  }

  // Reads every sample of the file into range to and closes it again; the device keeps the kind,
  // rate and bits its open chose.
  std::vector<std::int32_t> read_file(SoundDevice* dev, const char* name,
                                      SampleRange to = {0, 32767}) {
    device_init(dev);
    device_set_name(dev, name);
    std::vector<std::int32_t> out;
    if (device_open_read(dev) == 0) return out;
    std::int32_t block[100];
    for (std::int16_t n; (n = device_read(dev, to, block, 100)) > 0;) {
      out.insert(out.end(), block, block + n);
    }
    device_close(dev);
    return out;
  }

 private:
  std::filesystem::path dir_;
  std::deque<std::string> names_;
};

}  // namespace korvan::testing
