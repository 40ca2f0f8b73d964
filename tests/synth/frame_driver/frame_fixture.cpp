/*
 * Puts the driver, the synthesizer, the error reports and the audio output into a known state
 * around each test, and gives the tests short ways to run a render and read its files. SetUp moves
 * into a new temporary directory, so the tests use bare file names. A test calls lay first, since
 * builtin and render take their marks from it.
 */
#include "synth/frame_driver/frame_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/message_queue.h"
#include "sound/cached_device.h"
#include "sound/wave_device.h"
#include "synth/klatt.h"
#include "tessel/io/error.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/timer_table.h"

namespace korvan::test {

std::vector<std::string>& reported() {
  static std::vector<std::string> reports;
  return reports;
}

namespace {

// The callback has no argument for a context, so the reports go to a static list that SetUp
// clears.
void collect(const char* tag, const char* message) {
  reported().push_back(std::string(tag) + ": " + message);
}

}  // namespace

void FrameDriverTest::SetUp() {
  old_dir_ = std::filesystem::current_path().string();
  // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array.
  char pattern[] = "/tmp/korvan-frames-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
  std::filesystem::current_path(dir_);
  reset_error_reporting();
  set_error_callback(collect);
  reported().clear();
  audio_.play_on_write = true;
  use_wave_output(&audio_);
  reset_write_cost();
  set_flush_flag(0);
  runklatt_reset();
  klatt_reset();
}

void FrameDriverTest::TearDown() {
  // The driver is reset while audio_ is still installed as the output. Only then is audio_
  // withdrawn, which must happen before this object and its member are destroyed.
  runklatt_reset();
  klatt_reset();
  timer_reset();
  platform::discard_messages();
  use_wave_output(nullptr);
  set_flush_flag(0);
  reset_error_reporting();
  // The process leaves the temporary directory before it is removed.
  std::filesystem::current_path(old_dir_);
  std::filesystem::remove_all(dir_);
}

void FrameDriverTest::lay(std::string_view tracks) {
  tessel_ = std::make_unique<korvan::testing::TesselText>(tracks);
  ASSERT_TRUE(tessel_->ok()) << tessel_->error();
  args_.from.mark = tessel_->mark(1);
  args_.to.mark = tessel_->mark(2);
}

int FrameDriverTest::builtin(int file, std::vector<VarCell*> pairs) {
  args_.file.value = static_cast<std::int16_t>(file);
  pairs.push_back(&args_.end);
  Args& a = args_;
  return runklatt_builtin(&a.file, &a.from, &a.to, &a.total, &a.elapsed, &a.sr, &a.step, &a.nf,
                          &a.go, &a.gh, &a.gf, &a.gv, pairs);
}

int FrameDriverTest::render(const char* output, RenderSettings settings) {
  // A rate of 0 stands for the device's own, so a test that wants that must call run_klatt itself.
  if (settings.sr == 0) settings.sr = 11025;
  return run_klatt(output, tessel_->mark(1), tessel_->mark(2), settings, default_klatt_frame());
}

std::string FrameDriverTest::read_text(const std::string& name) {
  std::ifstream in(name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::int16_t> FrameDriverTest::wave_samples(const std::string& name) {
  const std::string bytes = read_text(name);
  std::vector<std::int16_t> samples;
  // The samples start after a header of 44 bytes. An odd last byte is ignored.
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned cast, a low byte of 0x80 or more could turn negative and fill the high
    // byte with ones.
    const auto lo = static_cast<std::uint8_t>(bytes[i]);
    const auto hi = static_cast<std::uint8_t>(bytes[i + 1]);
    samples.push_back(static_cast<std::int16_t>(lo | (hi << 8)));
  }
  return samples;
}

}  // namespace korvan::test
