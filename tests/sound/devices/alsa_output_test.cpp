// The waveform-audio device on real ALSA: captured through ALSA's file plugin, with no limit of
// speed, and played in real time on a PulseAudio null sink whose monitor is recorded (only where
// such a server runs: scripts/with-pulseaudio starts one).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_queue.h"
#include "sound/cached_device.h"
#include "sound/device_handle.h"
#include "sound/registry.h"
#include "sound/wave_device.h"

namespace korvan {
namespace {

using std::chrono::milliseconds;

// A scratch folder holding the ALSA configuration that this test points ALSA_CONFIG_PATH at.
class AlsaConfig {
 public:
  explicit AlsaConfig(const std::string& text) {
    std::string pattern = ::testing::TempDir() + "korvan-alsa-XXXXXX";
    dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    std::ofstream(path("asound.conf")) << text << "\n";
    setenv("ALSA_CONFIG_PATH", path("asound.conf").c_str(), 1);
  }
  ~AlsaConfig() {
    unsetenv("ALSA_CONFIG_PATH");
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  AlsaConfig(const AlsaConfig&) = delete;
  AlsaConfig& operator=(const AlsaConfig&) = delete;
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AlsaOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sound_registry();
    sound_kind_register(adcache_kind());
    sound_kind_register(winaudio_kind());
    reset_write_cost();
    device_init(&dev);
  }
  void TearDown() override {
    device_close(&dev);
    reset_sound_registry();
  }
  bool open(const char* kind, std::int16_t bits) {
    device_set_kind(&dev, kind);
    device_rate(&dev, 11025);
    device_bits(&dev, bits);
    return device_open_write(&dev) != 0;
  }
  bool write(SampleRange range, const std::vector<std::int32_t>& samples) {
    for (std::size_t at = 0; at < samples.size(); at += 1000) {
      auto n = static_cast<std::int16_t>(std::min<std::size_t>(1000, samples.size() - at));
      if (device_write(&dev, range, samples.data() + at, n) == 0) return false;
    }
    return true;
  }

  SoundDevice dev{};
};

TEST_F(AlsaOutputTest, SamplesReachAlsaUnchanged) {
  for (std::int16_t bits : {16, 8}) {
    SCOPED_TRACE(bits);
    AlsaConfig config("");
    std::ofstream(config.path("asound.conf"))
        << "pcm.!default { type file; slave.pcm { type null }; file \"" << config.path("out.raw")
        << "\"; format raw }\n";
    std::vector<std::int32_t> samples(7000);
    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = bits == 16 ? static_cast<std::int32_t>((i * 7919) % 65536) - 32768
                              : static_cast<std::int32_t>(i % 256);
      expected.push_back(static_cast<std::uint8_t>(samples[i] & 0xFF));
      if (bits == 16) expected.push_back(static_cast<std::uint8_t>((samples[i] >> 8) & 0xFF));
    }
    ASSERT_TRUE(open("winaudio", bits));
    ASSERT_EQ(dev.bits, bits);
    ASSERT_TRUE(write(bits == 16 ? SampleRange{0, 32767} : SampleRange{128, 127}, samples));
    ASSERT_EQ(device_close(&dev), 1);
    EXPECT_EQ(read_file(config.path("out.raw")), expected);
  }
}

TEST_F(AlsaOutputTest, WithoutASoundCardOpeningFailsAtOnceAndQuietly) {
  AlsaConfig config("pcm.!default { type hw; card 31 }");
  ::testing::internal::CaptureStderr();
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(open("audio.dev", 16));
  EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1000));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Audio: Can't open any audio device.\n");
}

// Sound and silence of a recording, in 20 ms windows.
std::vector<bool> loud_windows(const std::vector<std::uint8_t>& raw) {
  constexpr std::size_t kWindow = 220;
  std::vector<bool> loud;
  std::size_t samples = raw.size() / 2;
  for (std::size_t w = 0; w + kWindow <= samples; w += kWindow) {
    double sum = 0;
    for (std::size_t i = w; i < w + kWindow; ++i) {
      auto s = static_cast<std::int16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
      sum += static_cast<double>(s) * s;
    }
    loud.push_back(std::sqrt(sum / kWindow) > 1000);
  }
  return loud;
}

// Runs the engine's side for ms: sleeping and draining messages, as a host's loop would.
void idle(int ms) {
  auto end = std::chrono::steady_clock::now() + milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(5));
    platform::dispatch_messages();
  }
}

TEST_F(AlsaOutputTest, PauseResumeAndStopTakeEffectInRealTime) {
  if (std::system("pactl info >/dev/null 2>&1") != 0) GTEST_SKIP() << "no PulseAudio server";
  AlsaConfig config("pcm.!default { type pulse; device ear }");
  std::string record = config.path("heard.raw");
  std::string pid = config.path("parec.pid");
  // A stream of zeros keeps the sink running, so that its monitor records the pauses too.
  const std::string format = " --raw --format=s16le --rate=11025 --channels=1 --latency-msec=20";
  ASSERT_EQ(std::system(("pacat -p -d ear" + format + " < /dev/zero 2>/dev/null & echo $! > '" +
                         pid + "'; parec -d ear.monitor" + format + " > '" + record +
                         "' 2>/dev/null & echo $! >> '" + pid + "'")
                            .c_str()),
            0);
  // A new stream of the server starts late: silence first, until the output runs steadily.
  ASSERT_TRUE(open("audio.dev", 16));
  ASSERT_TRUE(write({0, 32767}, std::vector<std::int32_t>(3 * 11025, 0)));
  for (int waited = 0; device_playing(&dev) > 0 && waited < 5000; waited += 50) idle(50);
  std::vector<std::int32_t> tone(2 * 11025);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<std::int32_t>(12000 * std::sin(static_cast<double>(i) * 0.25));
  }
  ASSERT_TRUE(write({0, 32767}, tone));
  idle(500);
  ASSERT_EQ(device_pause(&dev, 1), 1);
  idle(700);
  ASSERT_EQ(device_pause(&dev, 0), 1);
  idle(500);
  ASSERT_EQ(device_abort(&dev), 1);
  idle(400);
  ASSERT_EQ(device_close(&dev), 1);
  idle(200);
  std::system(("kill -INT $(cat '" + pid + "')").c_str());
  idle(100);

  // Expected: about 0.5 s of tone, 0.7 s of silence, 0.5 s of tone, then silence to the end.
  std::vector<bool> loud = loud_windows(read_file(record));
  std::vector<int> runs;  // lengths of the loud and quiet runs after the first loud window
  auto first = std::find(loud.begin(), loud.end(), true);
  ASSERT_NE(first, loud.end()) << "nothing was heard";
  for (auto it = first; it != loud.end(); ++it) {
    if (it == first || *it != *(it - 1)) runs.push_back(0);
    ++runs.back();
  }
  ASSERT_GE(runs.size(), 3U) << ::testing::PrintToString(runs) << " of " << loud.size();
  EXPECT_NEAR(runs[0] * 20, 500, 200);
  EXPECT_NEAR(runs[1] * 20, 700, 200);
  EXPECT_NEAR(runs[2] * 20, 500, 200);
  EXPECT_LE(runs.size(), 4U);  // nothing after the stop
}

}  // namespace
}  // namespace korvan
