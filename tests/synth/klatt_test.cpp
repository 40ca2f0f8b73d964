/*
 * Runs the synthesizer from configuration to output samples and checks frame sizes, volume, choice
 * of output, error reports and the mixing of voice and noise. In callback mode the samples land in
 * the fixture's capture, and render returns them. In the device modes they go through a sound link
 * of lambdas that write into one static FakeDevice. Errors go to a callback that appends to one
 * static message list. Tests that use the fake device install its link before opening, because the
 * base set-up installs a link without devices.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "synth_fixture.h"

namespace korvan {
namespace {

// A sound link with one fake device that records what reaches it.
struct FakeDevice {
  int opened = 0, closed = 0;
  std::string name;
  std::int32_t asked_rate = 0, rate = 11025;
  std::int16_t asked_bits = 0, bits = 16;
  bool open_fails = false;
  std::vector<std::int32_t> range_max;
  std::vector<std::int32_t> samples;
};

// The lambdas in fake_link capture nothing, so they share their state with the tests through this
// one static object.
FakeDevice& fake() {
  static FakeDevice d;
  return d;
}

// The link's functions ignore the handle they are given and go to fake() directly, so this pointer
// serves just as a recognisable non-null value.
SoundDevice* fake_handle() { return reinterpret_cast<SoundDevice*>(&fake()); }

KlattSoundLink fake_link() {
  KlattSoundLink link;
  link.register_kinds = [] { return 1; };
  link.open_device = [](const char* name, std::int32_t rate, std::int16_t b) -> SoundDevice* {
    // A refused open returns before the count goes up, so opened and closed still match after the
    // failure.
    if (fake().open_fails) return nullptr;
    ++fake().opened;
    fake().name = name;
    fake().asked_rate = rate;
    fake().asked_bits = b;
    return fake_handle();
  };
  link.close_device = [](SoundDevice*) { ++fake().closed; };
  // The reported rate is independent of asked_rate, so a test can let the device settle on another
  // rate than the one requested.
  link.device_rate = [](SoundDevice*) { return fake().rate; };
  link.device_bits = [](SoundDevice*) { return fake().bits; };
  link.write = [](SoundDevice*, std::int32_t zero, std::int32_t max, const std::int32_t* s,
                  std::int16_t count) {
    EXPECT_EQ(zero, 0);
    // Each write adds one range and appends its samples, so range_max[b] belongs to the b-th block
    // in samples.
    fake().range_max.push_back(max);
    fake().samples.insert(fake().samples.end(), s, s + count);
    return 1;
  };
  return link;
}

struct Reported {
  std::vector<std::string> messages;
};

Reported& reported() {
  static Reported r;
  return r;
}

// The result 7 differs from the 1 that means success, so a test that gets 7 from klatt_open or
// klatt_synthesize_frame knows the callback's result was passed on.
std::int16_t record_error(const char* tag, const char* message) {
  reported().messages.push_back(std::string(tag) + ": " + message);
  return 7;
}

class KlattTest : public test::SynthTest {
 protected:
  void SetUp() override {
    SynthTest::SetUp();
    // The two statics outlive a test, so without these resets counts and messages would carry over
    // into the next one.
    fake() = FakeDevice{};
    reported() = Reported{};
  }
  KlattConfig config(float sr = 11025) const {
    KlattConfig c = callback_config(sr);
    c.error_callback = record_error;
    return c;
  }
};

TEST_F(KlattTest, FrameLengthInSamples) {
  open(config());
  KlattFrame fr = test::default_frame();
  render(fr, 1);
  fr[Param::ui] = 2;
  render(fr, 1);
  KlattConfig slow = config(8000);
  slow.st = 2;
  open(slow);
  fr[Param::ui] = 5;
  render(fr, 1);
  // Lengths are cut to whole samples: 11025 · 5 / 1000 = 55.125 gives 55 and 11025 · 2 / 1000 =
  // 22.05 gives 22. At 8000 Hz the 5 ms frame would be 40 samples, and with st at 2 it is 80.
  // Opening again does not clear the capture, so all three sizes are listed, while the total
  // starts over and counts just the last 80.
  EXPECT_EQ(test::capture().block_sizes, (std::vector<int>{55, 22, 80}));
  EXPECT_EQ(klatt_total_samples(), 80);
}

TEST_F(KlattTest, SilentFramesGiveZeros) {
  open(config());
  KlattFrame fr = test::default_frame();
  fr[Param::av] = 0;
  const std::vector<std::int32_t> x = render(fr, 10);
  EXPECT_TRUE(std::all_of(x.begin(), x.end(), [](std::int32_t s) { return s == 0; }));
  EXPECT_EQ(klatt_peak(), 0);
}

// The volume file scales every sample: a fraction is a percentage, a whole number a factor.
TEST_F(KlattTest, VolumeFile) {
  open(config());
  const std::vector<std::int32_t> plain = render(test::default_frame(), 20);
  // The expected sample is plain · times / per in whole numbers, cut towards zero: a plain 333
  // with "0.5" must give 333 · 50 / 100 = 166.
  struct Case {
    const char* text;  // null: no file
    int times, per;
  };
  // The edges are among the cases: "0.004" still gives one percent, "20" is held at 16, a negative
  // factor inverts the signal, and "0", unreadable text and a missing file leave the volume alone.
  for (const Case c : {Case{"0.5", 50, 100},
                       {"0.01", 1, 100},
                       {"0.02", 2, 100},
                       {"0.004", 1, 100},
                       {"20", 16, 1},
                       {"0", 1, 1},
                       {"-2", -2, 1},
                       {"2", 2, 1},
                       {"loud", 1, 1},
                       {nullptr, 1, 1}}) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    std::remove("synthvol.txt");
    if (c.text != nullptr) std::ofstream("synthvol.txt") << c.text << "\n";
    // Only after a reset does the next open read the file again. Without it the volume from the
    // first open would stay, as VolumeIsReadOnceAndKept checks. The link is then installed afresh.
    klatt_reset();
    klatt_set_sound_link(test::callback_only_link());
    open(config());
    const std::vector<std::int32_t> x = render(test::default_frame(), 20);
    ASSERT_EQ(x.size(), plain.size());
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(x[i], plain[i] * c.times / c.per) << i;
  }
}

TEST_F(KlattTest, VolumeIsReadOnceAndKept) {
  open(config());
  const std::vector<std::int32_t> plain = render(test::default_frame(), 5);
  // The file appears after the first open, and with no reset in between the second open must not
  // pick it up.
  std::ofstream("synthvol.txt") << "3\n";
  open(config());
  EXPECT_EQ(render(test::default_frame(), 5), plain);
}

TEST_F(KlattTest, CallbackModeOpensNoDevice) {
  klatt_set_sound_link(fake_link());
  open(config());
  render(test::default_frame(), 3);
  klatt_close();
  EXPECT_EQ(fake().opened, 0);
  EXPECT_EQ(test::capture().samples.size(), 165u);
}

TEST_F(KlattTest, OwnDeviceTakesTheDeviceRateAndIsClosedWithTheSynthesizer) {
  klatt_set_sound_link(fake_link());
  fake().rate = 8000;
  KlattConfig c = config();
  c.output_mode = OutputMode::own_device;
  open(c);
  EXPECT_EQ(fake().name, "audio.dev");
  EXPECT_EQ(fake().asked_rate, 11025);
  EXPECT_EQ(fake().asked_bits, 16);
  EXPECT_EQ(klatt_synthesize_frame(test::default_frame()), 1);
  // The device's 8000 Hz replaces the requested 11025 Hz, so the 5 ms frame has 40 samples instead
  // of 55.
  EXPECT_EQ(fake().samples.size(), 40u);
  EXPECT_EQ(fake().range_max, (std::vector<std::int32_t>{32767}));
  klatt_close();
  EXPECT_EQ(fake().closed, 1);
}

// A peak above 16 bits widens the range the samples are declared in, so the device can scale or
// saturate them instead of taking them as they are.
TEST_F(KlattTest, CallerDeviceGetsARangeThatHoldsEverySample) {
  klatt_set_sound_link(fake_link());
  KlattConfig c = config();
  c.output_mode = OutputMode::caller_device;
  c.device = fake_handle();
  c.go = 30;
  open(c);
  KlattFrame fr = test::default_frame();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(klatt_synthesize_frame(fr), 1);
  EXPECT_GT(klatt_peak(), 32767);
  // The range follows the peak so far, so the last block is declared with the final peak.
  EXPECT_EQ(fake().range_max.back(), klatt_peak());
  std::size_t at = 0;
  // Blocks written before the peak grew carry a smaller range, so each block is compared with its
  // own range and not with the last one.
  for (std::size_t b = 0; b < fake().range_max.size(); ++b) {
    EXPECT_GE(fake().range_max[b], 32767);
    for (std::size_t i = 0; i < 55; ++i, ++at) {
      ASSERT_LE(std::abs(fake().samples[at]), fake().range_max[b]);
    }
  }
  EXPECT_EQ(fake().opened, 0);
}

TEST_F(KlattTest, FailuresGoThroughTheErrorCallback) {
  struct Case {
    const char* message;
    void (*arrange)(KlattConfig&);
  };
  // The third case selects caller_device without setting a device, and must be reported with the
  // same message as an open that fails.
  const Case cases[] = {
      {"QVT-Klatt: Can't open sound library",
       [](KlattConfig&) { klatt_set_sound_link(KlattSoundLink{}); }},
      {"QVT-Klatt: Can't open audio device",
       [](KlattConfig& c) {
         fake().open_fails = true;
         c.output_mode = OutputMode::own_device;
       }},
      {"QVT-Klatt: Can't open audio device",
       [](KlattConfig& c) { c.output_mode = OutputMode::caller_device; }},
      {"QVT-Klatt: Not compiled for Parallel Processing", [](KlattConfig& c) { c.parallel = 1; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    fake() = FakeDevice{};
    reported() = Reported{};
    klatt_set_sound_link(fake_link());
    KlattConfig c = config();
    // Arranging comes after the fake link is installed and the config is built, so a case can
    // replace either of them.
    k.arrange(c);
    // Configure and open are called directly because the fixture's open asserts success.
    klatt_configure(c);
    EXPECT_EQ(klatt_open(), 7);
    EXPECT_EQ(reported().messages, std::vector<std::string>{k.message});
    // Whatever point the failure came at, a device that was opened must have been closed again.
    EXPECT_EQ(fake().opened, fake().closed);
  }
}

TEST_F(KlattTest, RefusedBlockFailsTheFrame) {
  open(config());
  test::capture().refuse = true;
  EXPECT_EQ(klatt_synthesize_frame(test::default_frame()), 7);
  EXPECT_EQ(reported().messages, std::vector<std::string>{"QVT-Klatt: Couldn't write output"});
}

// Frication in a voiced frame sounds only while the glottis is open, and the parallel branch's
// output is added to the cascade's.
TEST_F(KlattTest, FricationIsGatedByTheGlottisAndAddedToTheVoice) {
  KlattFrame voiced = test::default_frame();
  open(config());
  const std::vector<std::int32_t> alone = render(voiced, 10);
  KlattFrame mixed = voiced;
  mixed[Param::af] = 60;
  mixed[Param::ab] = 60;  // the bypass path alone: -15 · noise / 4
  // Opening again restarts the synthesizer, so the mixed run begins from the same state as the
  // voice alone and the two can be compared sample by sample.
  open(config());
  for (int f = 0; f < 10; ++f) {
    const std::vector<std::int32_t> x = render(mixed, 1);
    // The state describes the latest frame, which is why the loop renders one frame at a time and
    // reads phases and noise straight after it.
    const KlattState& s = klatt_state();
    int at = 0;
    for (int p = 0; p < s.phases.count; ++p) {
      for (int i = at; i < at + s.phases.entries[p].count; ++i) {
        if (!s.phases.entries[p].open) {
          ASSERT_EQ(s.noise[i], 0);
        }
        // The noise is scaled in whole numbers before it is added, and the division cuts towards
        // zero: a noise sample of 3 contributes -45 / 4 = -11.
        ASSERT_EQ(x[i], alone[f * 55 + i] + (-15 * s.noise[i]) / 4) << f << " " << i;
      }
      at += s.phases.entries[p].count;
    }
    // The phases together must cover the frame, or some samples would have gone unchecked.
    EXPECT_EQ(at, 55);
  }
}

TEST_F(KlattTest, MoreThanFiveFormantsIsReportedAndFiltersFive) {
  open(config());
  const std::vector<std::int32_t> five = render(test::default_frame(), 10);
  KlattConfig seven = config();
  seven.nf = 7;
  klatt_configure(seven);
  // This message is a warning: open still succeeds, and the callback's 7 is not returned.
  EXPECT_EQ(klatt_open(), 1);
  EXPECT_EQ(
      reported().messages,
      std::vector<std::string>{"QVT-Klatt: Formant loop-unrolling limits formant count to 5"});
  EXPECT_EQ(render(test::default_frame(), 10), five);
}

}  // namespace
}  // namespace korvan
