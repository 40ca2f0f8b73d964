/*
 * Checks the state the engine has after a start, a restart and a failed start, and where its
 * diagnostics go. SetUp has already started the engine, so a test that needs a different start
 * calls reset_engine first, changes a stage or the working directory, and starts again itself.
 * Failures are told apart by last_error, which the tests read after the call that returned 1.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/api_state.h"
#include "engine/engine.h"
#include "engine/engine_vars.h"
#include "engine/host_setup.h"
#include "engine/stages.h"
#include "engine_fixture.h"
#include "tessel/core/access.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/notation/rule_vars.h"

namespace korvan::testing {
namespace {

using StateTest = EngineTest;

struct PresetRow {
  int gain;
  double stretch;
  int gender;
  double head;
  int child, f0_base, f0_wind, breathi, option;
};

TEST_F(StateTest, TheEightVoices) {
  // About 0.449329, the stretch factor of the fifth and sixth voices; the others have 1.0.
  const double fast = std::exp(-0.8);
  const PresetRow rows[kVoicePresetCount] = {
      {86, 1.0, 0, 5.0, 0, 980, 400, 0, 0},   {86, 1.0, 1, 5.0, 0, 1950, 1000, 40, 0},
      {60, 1.0, 1, 2.0, 1, 1950, 1000, 0, 0}, {100, 1.0, 0, 8.0, 0, 624, 440, 0, 0},
      {86, fast, 0, 5.0, 0, 980, 400, 0, 0},  {86, fast, 1, 5.0, 0, 1950, 1000, 40, 0},
      {100, 1.0, 1, 5.0, 0, 980, 400, 40, 3}, {80, 1.0, 0, 3.0, 0, 624, 453, 0, 50},
  };
  EngineVars& e = engine_vars();
  for (int i = 0; i < kVoicePresetCount; ++i) {
    SCOPED_TRACE(i + 1);
    const auto& v = e.voice_preset[i];
    const PresetRow& r = rows[i];
    // Voice names count from 1 while the array counts from 0, so voice_preset[4] is voice 5.
    EXPECT_EQ(v.get(Field::klatt_name), i + 1);
    EXPECT_EQ(v.get(Field::klatt_gain_fac), r.gain);
    EXPECT_NEAR(v.get_real(Field::klatt_stretch_fac), r.stretch, 1e-6);
    EXPECT_EQ(v.get(Field::klatt_gender), r.gender);
    EXPECT_EQ(v.get_real(Field::klatt_hed_size), r.head);
    EXPECT_EQ(v.get(Field::klatt_child), r.child);
    EXPECT_EQ(v.get(Field::klatt_f0_base), r.f0_base);
    EXPECT_EQ(v.get(Field::klatt_f0_wind), r.f0_wind);
    EXPECT_EQ(v.get(Field::klatt_breathi), r.breathi);
    EXPECT_EQ(v.get(Field::klatt_frame_dur), 5);
    EXPECT_EQ(v.get(Field::klatt_sr), 11025);
    EXPECT_EQ(e.voice_option[i], r.option);
  }
  // Pins the number itself, so the check does not rest on std::exp alone.
  EXPECT_NEAR(e.voice_preset[4].get_real(Field::klatt_stretch_fac), 0.449329, 5e-7);
  for (Field f : {Field::klatt_name, Field::klatt_gain_fac, Field::klatt_f0_base}) {
    EXPECT_EQ(vars().current_voice.get(f), e.voice_preset[0].get(f));
  }
}

TEST_F(StateTest, TheStartLeavesAnEmptyUtterance) {
  SyncMark* start = vars().input_start;
  for (int s = 0; s < kStreamCount; ++s) EXPECT_TRUE(is_defined(start, stream_at(s))) << s;
  EXPECT_EQ(text_of(Stream::inp), "");
  EXPECT_EQ(vars().streaming_flag, 1);
  EXPECT_EQ(engine_vars().default_voice, 2);
  EXPECT_EQ(engine_vars().pause_scale, 50);
  EXPECT_EQ(engine_vars().group_size_mode, 2);
}

// The circumflex ends the first call after "ab", leaving "cd" as the rest of the current line and
// "ef" as a line still in the channel. The restart drops "ab" and "cd", so the next call, given no
// text, reads "ef".
TEST_F(StateTest, ARestartResetsTheVariablesAndKeepsTheWaitingText) {
  EXPECT_EQ(say("ab^cd\nef"), 0);
  engine_vars().default_voice = 7;
  engine_vars().speech_off = 1;
  EXPECT_EQ(engine_restart(), 0);
  EXPECT_EQ(engine_vars().default_voice, 2);
  EXPECT_EQ(engine_vars().speech_off, 0);
  EXPECT_EQ(text_of(Stream::inp), "");
  // The rest of the line being read goes; the lines still in the channel stay.
  EXPECT_EQ(say(nullptr), 0);
  EXPECT_EQ(text_of(Stream::inp), "ef");
}

// The waiting "word" is what makes the second set-up fail, with 1 and a message.
TEST_F(StateTest, ASecondSetUpNeedsAnEmptyTessel) {
  EXPECT_EQ(say("word"), 0);
  EXPECT_EQ(setup_host_link(), 1);
  EXPECT_NE(diagnostics().find("Error: TOKBI: Can't turn spine on unless tessel is empty.\n"),
            std::string::npos)
      << diagnostics();
}

TEST_F(StateTest, AFailedStartCannotBeRepeated) {
  reset_engine();
  // Returning 0 fails the start with -4. An empty entry is no failure, as SetUp starts without
  // one, so the second -4 below comes from the earlier failed start.
  stages().load_dictionaries = [] { return 0; };
  EXPECT_EQ(engine_start(), 1);
  EXPECT_EQ(last_error(), -4);
  stages().load_dictionaries = nullptr;
  EXPECT_EQ(engine_start(), 1);
  EXPECT_EQ(last_error(), -4);
  EXPECT_EQ(say("text"), 1);
  EXPECT_EQ(last_error(), -1);
}

TEST_F(StateTest, AReportDuringTheStartIsAFailedStart) {
  reset_engine();
  // The report alone gives -3, where a dictionary stage returning 0 gives -4.
  stages().open_user_dicts = [] { return report_error("USER DICT", "unreadable"); };
  EXPECT_EQ(engine_start(), 1);
  EXPECT_EQ(last_error(), -3);
}

TEST_F(StateTest, WithADebugFileDiagnosticsAreShownLineByLine) {
  reset_engine();
  // The file must be in the working directory when engine_start runs. The test does not attach the
  // diagnostics buffer again, so "cmdout" stays as the start left it.
  std::FILE* marker = std::fopen("debug", "w");
  ASSERT_NE(marker, nullptr);
  std::fclose(marker);
  ASSERT_EQ(engine_start(), 0);
  // Removed at once, so that later tests start without it.
  std::remove("debug");
  const int cmdout = lfile_find("cmdout");
  ::testing::internal::CaptureStderr();
  // The two writes must come out as one line with a single prefix: "half " has no newline and
  // waits for the rest.
  lfile_write(cmdout, "half ", true);
  lfile_write(cmdout, "a line\n", true);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Marivelle output: half a line\n");
}

TEST_F(StateTest, WithoutADebugFileDiagnosticsAreDropped) {
  ::testing::internal::CaptureStderr();
  // SetUp redirects only "cmdout", so "pgmout" still goes where the start without a debug file
  // sent it.
  lfile_write(lfile_find("pgmout"), "dropped\n", true);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace korvan::testing
