// Shared set-up for the frame driver's tests: a fresh driver in an empty current directory, the
// reported errors collected, hand-laid tracks on a small tessel, and the audio device played by
// a scripted output.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sound/devices/scripted_output.h"
#include "support/tessel_text.h"
#include "synth/frame_driver.h"

namespace korvan::test {

// Every report, as "TAG: message", since the fixture began.
std::vector<std::string>& reported();

// Rule variables for the built-in's arguments.
struct Args {
  IntVar file, sr, step, nf;
  FloatVar total, elapsed, go, gh, gf, gv;
  PointerVar from, to;
  IntVar end;  // holds 0: ends the pairs
};

class FrameDriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the tessel; from and to become its marks @1 and @2.
  void lay(std::string_view tracks);
  // RUNKLATT with the arguments in args_ and the given pairs (the end marker added).
  int builtin(int file, std::vector<VarCell*> pairs = {});
  // run_klatt over @1..@2 with the default frame.
  int render(const char* output, RenderSettings settings = {});

  static std::string read_text(const std::string& name);
  // The 16-bit samples of a WAVE file's data.
  static std::vector<std::int16_t> wave_samples(const std::string& name);

  std::unique_ptr<korvan::testing::TesselText> tessel_;
  Args args_;
  scripted::ScriptedOutput audio_;
  std::string old_dir_;
  std::string dir_;
};

// A vowel of 200 ms: voicing and four formants, F1 falling along a ramp in the middle.
inline constexpr std::string_view kVowel =
    "Ms: @1 80 @3 40 @4 80 @2 | F0: 1200 | AV: 60 | F1: 700 @3 @4 500 | F2: 1200 | F3: 2500 | "
    "F4: 3300";

}  // namespace korvan::test
