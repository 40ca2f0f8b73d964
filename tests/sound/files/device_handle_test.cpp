/*
 * Checks the rules the device calls keep whatever the kind: which state allows an operation, how a
 * failure travels back to the caller, and how a kind is chosen from a name or from the file's
 * contents. A fake audio kind made of plain functions stands at the end of the playing path and
 * records its calls in one shared object. Its fixture clears that object and rebuilds the registry
 * before each test, so counts start from zero. The remaining tests work on real file kinds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "sound_files_test_support.h"

namespace korvan {
namespace {

using DeviceHandleTest = testing::SoundFileTest;

// An audio kind that records what reaches it, and whose writes and finish can be made to fail.
struct FakeAudio {
  std::vector<std::int32_t> samples;
  // Stays -1 until a length is announced, which keeps "not announced" apart from a length of 0.
  std::int32_t announced = -1;
  std::int32_t rate = 0;
  bool finish_fails = false;
  bool write_fails = false;
  int finishes = 0;
  int closes = 0;
};

// The kind's functions are plain function pointers, so their record has to be a global. It carries
// over between tests unless SetUp resets it.
FakeAudio fake;

// Succeeds only if the state already reads writing, so device_open_write must set the state before
// it calls the kind's open.
std::int16_t fake_open(const SoundDeviceKind*, SoundDevice* dev) {
  fake.rate = dev->rate;
  return dev->state == DeviceState::writing ? 1 : 0;
}
std::int16_t fake_close(SoundDevice*) { return ++fake.closes, 1; }
// The comma expression stores the range and then returns 8, the width in bits.
std::int16_t fake_range(SoundDevice*, SampleRange* out) { return *out = {0, 127}, 8; }
// Samples must arrive already converted to the range fake_range reported. A scripted failure
// returns before anything is recorded.
std::int16_t fake_write(SoundDevice*, SampleRange from, const std::int32_t* s, std::int16_t n) {
  EXPECT_EQ(from, (SampleRange{0, 127}));
  if (fake.write_fails) return 0;
  fake.samples.insert(fake.samples.end(), s, s + n);
  return 1;
}
std::int16_t fake_read(SoundDevice*, SampleRange, std::int32_t*, std::int16_t) { return 0; }
// The call is counted first, so a failing finish still shows in the count.
std::int16_t fake_finish(SoundDevice*) { return ++fake.finishes, fake.finish_fails ? 0 : 1; }
std::int32_t fake_seek(SoundDevice*, std::int32_t) { return -1; }
std::int16_t fake_announce(SoundDevice*, std::int32_t to_come, std::int32_t) {
  return fake.announced = to_come, 1;
}

// The initialisers are positional: the functions must stay in the order of SoundDeviceKind's
// members, or a call would reach the wrong one wherever the signatures agree.
constexpr SoundDeviceKind kFakeAudio = {"Fake audio",   "dev",
                                        "fake",         0,
                                        11025,          16,
                                        fake_open,      fake_close,
                                        fake_range,     fake_write,
                                        fake_read,      fake_finish,
                                        fake_seek,      fake_announce,
                                        default_length, default_pause,
                                        default_abort,  default_playing};

class FakeAudioTest : public DeviceHandleTest {
 protected:
  // The base SetUp runs first, and the reset after it leaves just the three kinds registered here.
  void SetUp() override {
    DeviceHandleTest::SetUp();
    fake = FakeAudio{};
    reset_sound_registry();
    sound_kind_register(wave_kind());
    sound_kind_register(nextpcm_kind());
    sound_kind_register(&kFakeAudio);
  }
};

// A failed finish is reported by the close but does not stop it: the kind is closed and the state
// becomes closed. The second close therefore has nothing to do, returns 1 and does not reach the
// kind again.
TEST_F(FakeAudioTest, CloseFinishesAndClosesEvenWhenFinishFails) {
  SoundDevice dev;
  device_init(&dev);
  device_set_name(&dev, "audio.dev");
  ASSERT_EQ(device_open_write(&dev), 1);
  fake.finish_fails = true;
  EXPECT_EQ(device_close(&dev), 0);
  EXPECT_EQ(fake.finishes, 1);
  EXPECT_EQ(fake.closes, 1);
  EXPECT_EQ(dev.state, DeviceState::closed);
  EXPECT_EQ(device_close(&dev), 1);
  EXPECT_EQ(fake.closes, 1);
}

TEST_F(FakeAudioTest, PlaysASoundFileOnTheAudioDevice) {
  const char* name = path("t.wav");
  std::vector<std::int32_t> samples(600);
  // A ramp from -30000 to 29700, repeated three times. The first sample, (0 - 100) * 300 = -30000,
  // reaches the 8-bit device as -30000 / 258 = -116, 258 being 32767 / 127.
  for (int i = 0; i < 600; ++i) samples[i] = (i % 200 - 100) * 300;
  ASSERT_EQ(write_file(name, 8000, 16, samples), 1);
  ASSERT_EQ(playSoundFile(name), 1);
  EXPECT_EQ(fake.rate, 8000);
  EXPECT_EQ(fake.announced, 600);
  ASSERT_EQ(fake.samples.size(), 600u);
  EXPECT_EQ(fake.samples[0], -30000 / 258);
  EXPECT_EQ(fake.closes, 1);
  EXPECT_EQ(playSoundFile(path("missing.wav")), 0);
  fake.write_fails = true;
  EXPECT_EQ(playSoundFile(name), 0);  // a sound not played is not reported as played
  // The count rises by one for the failed playing alone: the missing file did not get as far as
  // opening the audio device, while a failing write still closes it.
  EXPECT_EQ(fake.closes, 2);
}

TEST_F(FakeAudioTest, PlayingNeedsAnAudioKind) {
  const char* name = path("t.wav");
  ASSERT_EQ(write_file(name, 8000, 16, {1, 2}), 1);
  reset_sound_registry();
  sound_kind_register(wave_kind());
  EXPECT_EQ(playSoundFile(name), 0);
}

// The extension .snd selects a NeXT kind, yet the contents are WAVE. Opening for reading looks at
// the contents and changes the kind, so the rate comes from the WAVE header.
TEST_F(DeviceHandleTest, ProbingReadsAWaveFileNamedAsNext) {
  const char* wav = path("t.wav");
  ASSERT_EQ(write_file(wav, 8000, 16, {7, -7}), 1);
  const char* snd = path("t.snd");
  std::filesystem::rename(wav, snd);
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, snd), (std::vector<std::int32_t>{7, -7}));
  EXPECT_STREQ(dev.kind->description, "Windows WAVE");
  EXPECT_EQ(dev.rate, 8000);
}

// Without a name neither open works. A failed open leaves the device closed and usable, so the
// write open succeeds afterwards; once open, both opens are refused until the close.
TEST_F(DeviceHandleTest, OpeningNeedsAClosedDeviceAndAName) {
  SoundDevice dev;
  device_init(&dev);
  device_set_kind(&dev, "wave");
  EXPECT_EQ(device_open_write(&dev), 0);
  EXPECT_EQ(device_open_read(&dev), 0);
  device_set_name(&dev, path("t.wav"));
  EXPECT_EQ(device_open_read(&dev), 0);  // no such file
  EXPECT_EQ(dev.state, DeviceState::closed);
  ASSERT_EQ(device_open_write(&dev), 1);
  EXPECT_EQ(device_open_write(&dev), 0);
  EXPECT_EQ(device_open_read(&dev), 0);
  EXPECT_EQ(device_close(&dev), 1);
}

// Failure has two forms: -1 from seek and length, where 0 could be a real answer, and 0 from the
// others.
TEST_F(DeviceHandleTest, OperationsOnAClosedDeviceFail) {
  SoundDevice dev;
  device_init(&dev);
  device_set_name(&dev, path("t.wav"));
  const std::int32_t s[1] = {0};
  std::int32_t out[1];
  SampleRange range{};
  EXPECT_EQ(device_write(&dev, {0, 32767}, s, 1), 0);
  EXPECT_EQ(device_read(&dev, {0, 32767}, out, 1), 0);
  EXPECT_EQ(device_sample_range(&dev, &range), 0);
  EXPECT_EQ(device_finish(&dev), 0);
  EXPECT_EQ(device_seek(&dev, 0), -1);
  EXPECT_EQ(device_length(&dev), -1);
  EXPECT_EQ(device_playing(&dev), 0);
}

// A disk that takes nothing: a block larger than the stdio buffer fails in write, a small one at
// the header rewrite of close. Neither may look like success.
TEST_F(DeviceHandleTest, FailingWritesAreReported) {
  // On Linux, writes to /dev/full fail for lack of space; other systems may not have it.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const char* kind : {"wave", "sunpcm", "csl", "klatt"}) {
    SoundDevice dev;
    device_init(&dev);
    device_set_name(&dev, "/dev/full");
    // The order matters: the name selects a kind by extension, and selecting a kind sets its
    // default width, so the kind follows the name and the bits come last.
    device_set_kind(&dev, kind);
    device_bits(&dev, 16);
    ASSERT_EQ(device_open_write(&dev), 1) << kind;
    std::vector<std::int32_t> big(30000, 5);
    EXPECT_EQ(device_write(&dev, {0, 32767}, big.data(), 30000), 0) << kind;
    EXPECT_EQ(device_close(&dev), 0) << kind;

    // The failed close has still closed the device, so it opens again with the same name, kind and
    // width.
    ASSERT_EQ(device_open_write(&dev), 1) << kind;
    EXPECT_EQ(device_write(&dev, {0, 32767}, big.data(), 10), 1) << kind;
    EXPECT_EQ(device_close(&dev), 0) << kind;
  }
}

}  // namespace
}  // namespace korvan
