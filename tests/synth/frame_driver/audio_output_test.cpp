// A vowel through RUNKLATT (file number 0) to the real audio device, captured by ALSA's file
// plugin, against the same vowel written to a WAVE file (file number 1).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_queue.h"
#include "sound/wave_device.h"
#include "synth/frame_driver.h"
#include "synth/frame_driver/frame_fixture.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

class AudioOutputTest : public test::FrameDriverTest {
 protected:
  void SetUp() override {
    FrameDriverTest::SetUp();
    use_wave_output(nullptr);  // ALSA's default device, which the configuration makes a file
    std::ofstream(dir_ + "/asound.conf")
        << "pcm.!default { type file; slave.pcm { type null }; file \"" << dir_
        << "/heard.raw\"; format raw }\n";
    setenv("ALSA_CONFIG_PATH", (dir_ + "/asound.conf").c_str(), 1);
    args_.sr.value = 11025;
    write_reference(test::kVowel);
    ASSERT_EQ(written_.size(), 2200U);
  }
  // Lays the tracks and writes them to a WAVE file, whose samples the device must play.
  void write_reference(std::string_view tracks) {
    lay(tracks);
    ASSERT_EQ(builtin(1), 0);
    written_ = wave_samples("tessel1.wav");
  }
  // Lets the device play for ms, as the host's loop would.
  static void idle(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      pump_messages();
    }
  }
  void TearDown() override {
    unsetenv("ALSA_CONFIG_PATH");
    FrameDriverTest::TearDown();
  }
  // What reached ALSA, once the device has been closed.
  std::vector<std::int16_t> heard() {
    close_output_device();
    const std::string bytes = read_text(dir_ + "/heard.raw");
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const auto lo = static_cast<std::uint8_t>(bytes[2 * i]);
      const auto hi = static_cast<std::uint8_t>(bytes[2 * i + 1]);
      samples[i] = static_cast<std::int16_t>(lo | (hi << 8));
    }
    return samples;
  }

  std::vector<std::int16_t> written_;
};

TEST_F(AudioOutputTest, TheDevicePlaysTheSamplesOfTheWaveFile) {
  ASSERT_EQ(builtin(0), 0);
  EXPECT_EQ(heard(), written_);
}

TEST_F(AudioOutputTest, PausedSpeechWaitsAndPlaysOnResume) {
  ASSERT_EQ(runklatt_pause(1), 1);
  ASSERT_EQ(builtin(0), 0);
  idle(200);
  EXPECT_EQ(runklatt_playing(), 1);  // held by the pause, so the device stays open
  EXPECT_EQ(read_text(dir_ + "/heard.raw"), "");
  ASSERT_EQ(runklatt_pause(0), 1);
  EXPECT_EQ(heard(), written_);
}

// Runs runklatt_stop at the n-th drain of the message queue from now, once the device has
// begun to play: on a busy machine its writer may not have run by then, and a stop before the
// first sample would say nothing about what the stop drops.
struct StopPlan {
  int drains;
  std::string heard_path;
};

void stop_at_drain(void* data) {
  StopPlan& plan = *static_cast<StopPlan*>(data);
  if (--plan.drains > 0) {
    platform::post_message(stop_at_drain, data);
    return;
  }
  const auto heard_nothing = [&plan] {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(plan.heard_path, missing);
    return missing || bytes == 0;
  };
  for (int waited = 0; waited < 5000 && heard_nothing(); waited += 5) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  runklatt_stop();
}

TEST_F(AudioOutputTest, StopDropsWhatIsStillToCome) {
  write_reference("Ms: @1 1000 @2 | F0: 1200 | AV: 60 | F1: 700 | F2: 1200 | F3: 2500");
  StopPlan plan{150, dir_ + "/heard.raw"};  // in the 150th frame of 200
  platform::post_message(stop_at_drain, &plan);
  ASSERT_EQ(builtin(0), 0);
  const std::vector<std::int16_t> samples = heard();
  EXPECT_GT(samples.size(), 0U);
  EXPECT_LT(samples.size(), 149U * 55);
  EXPECT_EQ(samples, std::vector<std::int16_t>(
                         written_.begin(), written_.begin() + static_cast<long>(samples.size())));
}

}  // namespace
}  // namespace korvan
