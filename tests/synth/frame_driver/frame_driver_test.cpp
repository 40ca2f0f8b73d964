// RUNKLATT end to end on hand-laid tracks: frame times and lengths, the trace, the built-in's
// arguments and errors, the device's life and the host's playback controls. The audio device is
// played by a scripted output here.
#include "synth/frame_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_queue.h"
#include "sound/registry.h"
#include "synth/frame_driver/frame_fixture.h"
#include "synth/klatt.h"
#include "tessel/core/marks.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/timer_table.h"

namespace korvan {
namespace {

using test::reported;
using ::testing::Contains;
using ::testing::HasSubstr;

// The frame lines of a trace, as numbers.
std::vector<std::vector<int>> trace_frames(const std::string& text) {
  std::vector<std::vector<int>> frames;
  // The header ends with the brace that closes its format block, so the frames begin two
  // characters past the first "}\n". Each later line becomes one row.
  std::istringstream in(text.substr(text.find("}\n") + 2));
  for (std::string line; std::getline(in, line);) {
    std::istringstream values(line);
    frames.emplace_back();
    // Reading stops at the first thing that is not a number, so a row has as many entries as the
    // line has leading numbers. The callers compare that count with kFrameValues.
    for (int v; values >> v;) frames.back().push_back(v);
  }
  return frames;
}

// A frame line lists its values in the order of Param, so the enumerator serves as the index.
// Column 0 is ui, the length of the frame in ms.
int column(Param p) { return static_cast<int>(p); }

class RunklattTest : public test::FrameDriverTest {
 protected:
  void SetUp() override {
    FrameDriverTest::SetUp();
    args_.sr.value = 11025;
  }
};

TEST_F(RunklattTest, TraceShowsTheSettingsAndFramesOfFiveFiveAndTwoMs) {
  // 12 ms do not divide into frames of 5 ms, so the last frame takes the 2 ms left over.
  lay("Ms: @1 12 @2 | AV: 0");
  // A number from 1001 to 1999 asks for a trace, named by what remains above 1000: 1001 gives
  // tessel1.par.
  ASSERT_EQ(builtin(1001), 0);
  const std::string trace = read_text("tessel1.par");
  EXPECT_EQ(trace.substr(0, trace.find("format")),
            "/*\n\tst=1.000000\n\tsr=11025.000000\n\tnf=5\n\trs=8\n\tsb=1\n\tgv=0.000000\n"
            "\tgh=0.000000\n\tgf=0.000000\n\tgo=0.000000\n*/\n");
  EXPECT_THAT(trace, HasSubstr("format {\n\tui\n\tf0\n\tav\n"));
  EXPECT_THAT(trace, HasSubstr("\tatv\n}\n"));
  const auto frames = trace_frames(trace);
  ASSERT_EQ(frames.size(), 3U);
  for (const auto& f : frames) ASSERT_EQ(f.size(), kFrameValues);
  EXPECT_EQ(frames[0][0], 5);
  EXPECT_EQ(frames[1][0], 5);
  EXPECT_EQ(frames[2][0], 2);
  EXPECT_EQ(frames[2][column(Param::b6)], 500);  // fed by no stream: the default stays
  EXPECT_EQ(frames[2][column(Param::f0)], 0);    // an empty track reads 0
  // A frame's samples are cut to a whole number: 5 ms at 11025 Hz is 55.125, so 55, and 2 ms is
  // 22.05, so 22. Each sample takes two bytes. The count also shows that a traced call still plays
  // its speech.
  EXPECT_EQ(audio_.played.size(), 2U * (55 + 55 + 22));
}

TEST_F(RunklattTest, TracksFeedTheirValuesAndPairsSetTheRest) {
  lay(test::kVowel);
  IntVar df1, f1;
  FloatVar df1_value, f1_value;
  // Each pair is a parameter number followed by its value: 12 is df1 and 10 is f1. F1 also has a
  // track here, and the track must win over the 999. The df1 value has no track, so it holds for
  // the whole span and loses its fraction, 33.9 becoming 33.
  df1.value = 12;
  df1_value.value = 33.9;
  f1.value = 10;
  f1_value.value = 999;
  ASSERT_EQ(builtin(1001, {&df1, &df1_value, &f1, &f1_value}), 0);
  const auto frames = trace_frames(read_text("tessel1.par"));
  ASSERT_EQ(frames.size(), 40U);
  // F1 holds 700 to 80 ms, falls along the ramp, and holds 500 from 120 ms.
  const int f1_at[][2] = {{0, 700}, {16, 700}, {18, 650}, {20, 600}, {24, 500}, {39, 500}};
  // Frame n is read at 5n ms. Frame 18 is at 90 ms, 10 ms into the 40 ms ramp from 700 to 500, so
  // it reads 700 - 200 * 10 / 40 = 650. Frames 16 and 24 fall on the two ends of the ramp.
  for (const auto& [frame, value] : f1_at) EXPECT_EQ(frames[frame][column(Param::f1)], value);
  EXPECT_EQ(frames[5][column(Param::df1)], 33);
  EXPECT_EQ(frames[5][column(Param::f0)], 1200);
}

TEST_F(RunklattTest, RefusedArgumentsAreReportedAndTouchNothing) {
  lay(test::kVowel);
  IntVar bad;
  FloatVar value;
  struct Case {
    int file;
    int parameter;
    const char* report;
  };
  // Each case has one thing wrong. A parameter of 0 ends the pairs at once, so the first three
  // fail on the file number alone, and the last two use a valid file number. 1000 and 2000 lie
  // just outside the range of trace numbers, and 63 is just past the last parameter.
  const Case cases[] = {{1000, 0, "RUNKLATT: There is no output numbered 1000"},
                        {2000, 0, "RUNKLATT: There is no output numbered 2000"},
                        {-1, 0, "RUNKLATT: There is no output numbered -1"},
                        {1, 63, "RUNKLATT: Parameter number 63 is not between 1 and 62"},
                        {0, -2, "RUNKLATT: Parameter number -2 is not between 1 and 62"}};
  for (const Case& c : cases) {
    reported().clear();
    bad.value = static_cast<std::int16_t>(c.parameter);
    EXPECT_EQ(builtin(c.file, {&bad, &value}), 1) << c.report;
    EXPECT_EQ(reported(), std::vector<std::string>{c.report});
  }
  EXPECT_TRUE(audio_.attempts.empty());
  // The fixture moved into a fresh directory, so a single file here would mean that output was
  // opened before the arguments were checked.
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(RunklattTest, FileNumbersChooseTheOutput) {
  lay("Ms: @1 12 @2");
  ASSERT_EQ(builtin(5), 0);
  // The samples are those of frames of 5, 5 and 2 ms: 55 + 55 + 22.
  EXPECT_EQ(wave_samples("tessel5.wav").size(), 132U);
  EXPECT_TRUE(audio_.attempts.empty());
  ASSERT_EQ(builtin(0), 0);
  EXPECT_EQ(audio_.attempts.size(), 1U);
  ASSERT_EQ(builtin(1999), 0);
  EXPECT_TRUE(std::filesystem::exists("tessel999.par"));
  EXPECT_FALSE(std::filesystem::exists("tessel999.wav"));
}

TEST_F(RunklattTest, AnnouncementOnlyRendersNothingAndNeedsATotal) {
  lay(test::kVowel);
  // With the same mark at both ends the span lasts 0 ms, so only the announced total can give the
  // call something to do.
  args_.to.mark = args_.from.mark;
  args_.total.value = 0;
  EXPECT_EQ(builtin(0), 1);  // nothing to do
  EXPECT_EQ(runklatt_playing(), 0);
  args_.total.value = 500;
  ASSERT_EQ(builtin(0), 0);
  EXPECT_TRUE(audio_.played.empty());
  EXPECT_EQ(runklatt_playing(), 1);  // 500 ms are announced and still to come
  // The reports are not cleared between the two calls, so this also shows that the first one
  // failed without a message.
  EXPECT_TRUE(reported().empty());
}

// A device kind that keeps what it is told; "probe.snk" is one.
struct Probe {
  std::vector<std::pair<std::int32_t, std::int32_t>> announced;  // samples to come, so far
};
// The callbacks of the device kind capture nothing, so they reach the record through this
// function. The record outlives a test and has to be cleared before use.
Probe& probe() {
  static Probe p;
  return p;
}

const SoundDeviceKind* probe_kind() {
  static const SoundDeviceKind kind = {
      "Probe",
      "snk",
      "probe",
      0,
      8000,
      16,
      [](const SoundDeviceKind*, SoundDevice*) -> std::int16_t { return 1; },
      [](SoundDevice*) -> std::int16_t { return 1; },
      [](SoundDevice*, SampleRange* out) -> std::int16_t {
        *out = {0, 32767};
        return 16;
      },
      [](SoundDevice*, SampleRange, const std::int32_t*, std::int16_t) -> std::int16_t {
        return 1;
      },
      [](SoundDevice*, SampleRange, std::int32_t*, std::int16_t) -> std::int16_t { return 0; },
      [](SoundDevice*) -> std::int16_t { return 1; },
      [](SoundDevice*, std::int32_t) -> std::int32_t { return -1; },
      [](SoundDevice*, std::int32_t to_come, std::int32_t so_far) -> std::int16_t {
        probe().announced.emplace_back(to_come, so_far);
        return 1;
      },
      [](SoundDevice*) -> std::int32_t { return -1; },
      [](SoundDevice*, std::int16_t) -> std::int16_t { return 1; },
      [](SoundDevice*) -> std::int16_t { return 1; },
      [](SoundDevice*) -> std::int32_t { return 0; }};
  return &kind;
}

TEST_F(RunklattTest, AnnouncementsCountSamplesOfWhatRemains) {
  lay(test::kVowel);  // 200 ms
  register_sound_kinds();
  // The registry is shared by the whole process, so the kind is added only if it is not there yet.
  if (sound_kind_find("probe") == nullptr) {
    ASSERT_EQ(sound_kind_register(probe_kind()), 1);
  }
  probe().announced.clear();
  // The total counts from the start of this call, and the elapsed time is what came before it. At
  // 11025 Hz, 500 ms are 5512.5 samples, cut to 5512, and 100 ms are 1102.5, cut to 1102.
  ASSERT_EQ(render("probe.snk", {.total_ms = 500, .elapsed_ms = 100}), 1);
  ASSERT_EQ(render("probe.snk", {.total_ms = 100}), 1);  // less than the span: the span counts
  RenderSettings own_rate{.total_ms = 500, .elapsed_ms = 100};
  // render() would fill in 11025 for a rate of 0, so run_klatt is called directly. The device's
  // own 8000 Hz then counts: 500 ms are 4000 samples and 100 ms are 800.
  ASSERT_EQ(
      run_klatt("probe.snk", tessel_->mark(1), tessel_->mark(2), own_rate, default_klatt_frame()),
      1);
  using Announced = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(probe().announced, (Announced{{5512, 1102}, {2205, 0}, {4000, 800}}));
}

TEST_F(RunklattTest, StreamingKeepsTheDeviceOpenUntilTheAnnouncedSpeechIsDone) {
  lay(test::kVowel);
  // The span is 200 ms of the 400 announced, so 200 ms are still to come and the device must wait
  // for them. The second call announces just its own 200 ms and so ends the speech.
  ASSERT_EQ(render("", {.total_ms = 400}), 1);
  EXPECT_NE(runklatt_state().device, nullptr);
  EXPECT_EQ(runklatt_playing(), 1);
  ASSERT_EQ(render("", {.total_ms = 200, .elapsed_ms = 200}), 1);
  EXPECT_EQ(runklatt_state().device, nullptr);  // nothing plays any more: closed at once
  EXPECT_EQ(audio_.attempts.size(), 1U);
  // 200 ms are 40 frames of 55 samples, so 2200 and not the 2205 that 11025 Hz would give over the
  // whole span. There are two renders, at two bytes a sample.
  EXPECT_EQ(audio_.played.size(), 2U * 2 * 2200);
  EXPECT_EQ(runklatt_playing(), 0);
}

TEST_F(RunklattTest, ANewConfigurationReachesTheSynthesizerOnTheKeptDevice) {
  lay(test::kVowel);
  ASSERT_EQ(render("", {.total_ms = 600, .nf = 5, .gv = -5}), 1);
  EXPECT_EQ(klatt_state().config.nf, 5);
  ASSERT_EQ(render("", {.total_ms = 400, .nf = 4, .gv = -5}), 1);
  EXPECT_EQ(klatt_state().config.nf, 4);
  EXPECT_EQ(klatt_state().config.gv, -5);
  // The second call announced 400 ms and rendered 200, so the device is still open and this does
  // not compare null with null.
  EXPECT_EQ(klatt_state().config.device, runklatt_state().device.get());
  EXPECT_EQ(audio_.attempts.size(), 1U);
}

TEST_F(RunklattTest, SpansLongerThan32767MsAreRenderedWhole) {
  // Each duration fits in 16 bits, but their sum of 33000 ms does not. It makes 6600 frames of 5
  // ms.
  lay("Ms: @1 20000 @3 13000 @2 | AV: 0");
  ASSERT_EQ(builtin(1), 0);
  EXPECT_EQ(wave_samples("tessel1.wav").size(), 6600U * 55);
}

TEST_F(RunklattTest, ErrorsOfTheSpanAndTheOutputAreReported) {
  // Mark @3 stands only in the F1 track, so the time stream cannot say when it comes.
  lay("Ms: @1 12 @2 | F1: 300 @3 500");
  args_.to.mark = tessel_->mark(3);
  EXPECT_EQ(builtin(0), 1);
  EXPECT_THAT(reported(),
              Contains("RUNKLATT: Sync marks " + std::to_string(sync_number(tessel_->mark(1))) +
                       " and/or " + std::to_string(sync_number(tessel_->mark(3))) +
                       " not defined in time stream"));
  // The span is made valid again, so that what follows can fail only on the output.
  args_.to.mark = tessel_->mark(2);
  // A directory that bears the name of the output keeps the file from being opened for writing.
  std::filesystem::create_directory("tessel5.wav");
  reported().clear();
  EXPECT_EQ(builtin(5), 1);
  EXPECT_EQ(reported(), std::vector<std::string>{"RUNKLATT: Can't open tessel5.wav for output"});
  audio_.devices = 0;
  reported().clear();
  EXPECT_EQ(builtin(0), 1);
  EXPECT_THAT(reported(), Contains("RUNKLATT: Can't open audio device for output"));
}

TEST_F(RunklattTest, ATrackErrorFailsTheCallAfterThatFrame) {
  lay("Ms: @1 12 @2 | F1: @1 -32767");  // GAP
  EXPECT_EQ(builtin(1001), 1);
  // The span would make three frames. The frame in which the error is met is still written to the
  // trace, and the call ends after it.
  EXPECT_EQ(trace_frames(read_text("tessel1.par")).size(), 1U);
  EXPECT_EQ(reported(), std::vector<std::string>{
                            "RUNKLATT: Expected to find a token after sync mark " +
                            std::to_string(sync_number(tessel_->mark(1))) + " in stream \"F1\""});
}

TEST_F(RunklattTest, FailedWritesAndAnUnwrittenHeaderAreReported) {
  lay(test::kVowel);
  // /dev/full can be opened but refuses every write for lack of space, so the failure comes after
  // the open: once for the samples and once when the file is finished.
  std::filesystem::create_symlink("/dev/full", "tessel2.wav");
  EXPECT_EQ(builtin(2), 1);
  EXPECT_THAT(reported(), Contains("QVT-Klatt: Couldn't write output"));
  EXPECT_THAT(reported(), Contains("RUNKLATT: Can't finish writing tessel2.wav"));
  EXPECT_EQ(runklatt_state().device, nullptr);
}

// Runs runklatt_stop at the n-th drain of the message queue from now.
void stop_at_drain(void* data) {
  // The counter belongs to the caller and must live until the stop has run. Starting from 3, the
  // first two runs post the message again and the third one stops the speech.
  int& n = *static_cast<int*>(data);
  if (--n == 0) {
    runklatt_stop();
  } else {
    platform::post_message(stop_at_drain, data);
  }
}

TEST_F(RunklattTest, PauseResumeAndStop) {
  lay(test::kVowel);
  // Nothing is played by itself, so the output keeps its samples and the device counts as playing
  // throughout the test.
  audio_.play_on_write = false;
  audio_.play_on_wait = false;
  EXPECT_EQ(runklatt_stop(), 0);  // nothing to stop
  // No device is open yet. The request is kept and applied when the render below opens one.
  EXPECT_EQ(runklatt_pause(1), 1);
  ASSERT_EQ(render("", {.total_ms = 1000}), 1);
  EXPECT_TRUE(audio_.paused);  // the device opened paused
  EXPECT_EQ(runklatt_pause(0), 1);
  EXPECT_FALSE(audio_.paused);
  EXPECT_EQ(runklatt_pause(1), 1);
  EXPECT_TRUE(audio_.paused);
  EXPECT_EQ(runklatt_pause(0), 1);

  // A stop in the middle of a span lets the frame finish, drops the output and closes it.
  int drains = 3;
  platform::post_message(stop_at_drain, &drains);
  // The samples are taken as a difference, so that those of the render above do not enter the
  // count.
  const std::int32_t before = klatt_total_samples();
  ASSERT_EQ(render("", {.total_ms = 800}), 1);
  // The whole span would be 40 frames. The stop falls in the second, which is finished, so 110
  // samples are made, and the call still returns 1.
  EXPECT_EQ(klatt_total_samples() - before, 2 * 55);
  EXPECT_EQ(flush_flag(), 1);
  EXPECT_GE(audio_.resets, 1);
  EXPECT_EQ(runklatt_state().device, nullptr);
  EXPECT_EQ(runklatt_playing(), 0);
}

TEST_F(RunklattTest, TheTimerClosesTheDeviceTwoSecondsAfterItFallsSilent) {
  // Time now moves only by advance_clock, so the test does not depend on how fast the machine is.
  platform::drive_clock(0);
  lay(test::kVowel);
  audio_.play_on_write = false;
  audio_.play_on_wait = false;
  ASSERT_EQ(render(""), 1);
  ASSERT_NE(runklatt_state().device, nullptr);  // still playing
  EXPECT_EQ(runklatt_playing(), 1);
  // The output plays what it holds, and the silence starts here at 0 ms. The device is still open
  // after the pumps at 1000 and 2000 ms and is closed by the one at 3000 ms.
  audio_.stream->play_all();
  for (int second = 1; second <= 2; ++second) {
    platform::advance_clock(1000);
    pump_messages();
    EXPECT_NE(runklatt_state().device, nullptr) << second;
  }
  platform::advance_clock(1000);
  pump_messages();
  EXPECT_EQ(runklatt_state().device, nullptr);
  EXPECT_TRUE(audio_.closed);
  EXPECT_EQ(runklatt_playing(), 0);
  // The fixture's TearDown does not call this, so the clock is given back here for the tests that
  // follow.
  platform::release_clock();
}

TEST_F(RunklattTest, ADeviceClosedAtOnceStopsTheCloseTimer) {
  lay(test::kVowel);
  audio_.play_on_write = false;
  audio_.play_on_wait = false;
  ASSERT_EQ(render(""), 1);
  ASSERT_NE(runklatt_state().close_timer_slot, kNoTimerSlot);  // still playing: the timer waits
  audio_.stream->play_all();
  // From here on the samples are played as they are written, so the second render finds nothing
  // left to wait for. It must also give up the timer that the first one started, which would
  // otherwise wait for a device that is gone.
  audio_.play_on_write = true;
  ASSERT_EQ(render(""), 1);  // played out at once: closed now
  EXPECT_EQ(runklatt_state().device, nullptr);
  EXPECT_EQ(runklatt_state().close_timer_slot, kNoTimerSlot);
}

TEST_F(RunklattTest, RangeAndPlayBuiltins) {
  lay(test::kVowel);
  IntVar stream, file;
  FloatVar result;
  stream.value = static_cast<std::int16_t>(index_of(Stream::Ms));
  EXPECT_EQ(range_ms(&stream, &args_.from, &args_.to, &result), 0);
  EXPECT_EQ(result.value, 200);
  stream.value = static_cast<std::int16_t>(index_of(Stream::F1));  // @1 is not defined there
  // A mark that the stream lacks is not an error for this built-in: it succeeds with a range of 0.
  EXPECT_EQ(range_ms(&stream, &args_.from, &args_.to, &result), 0);
  EXPECT_EQ(result.value, 0);

  file.value = 7;
  EXPECT_EQ(play_numbered_sound(&file), 1);
  // The list holds this one report, so the two range calls above reported nothing.
  EXPECT_EQ(reported(), std::vector<std::string>{"TOKBI: Couldn't play sound file tessel7.wav"});
  ASSERT_EQ(builtin(3), 0);
  file.value = 3;
  EXPECT_EQ(play_numbered_sound(&file), 0);
  const auto samples = wave_samples("tessel3.wav");
  // Writing tessel3.wav sent nothing to the audio device, so the bytes played come from
  // play_numbered_sound alone.
  EXPECT_EQ(audio_.played.size(), 2 * samples.size());
  file.value = 0;
  // Number 0 succeeds although no file of that number was written here.
  EXPECT_EQ(play_numbered_sound(&file), 0);
}

}  // namespace
}  // namespace korvan
