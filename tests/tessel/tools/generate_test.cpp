/*
 * Checks the reading of a parameter track with val and the writing of frames with vgen, first
 * directly and then through the rule and command operations. Those operations keep two sets of
 * settings, default and current; use_generation_defaults carries the defaults over to the current
 * ones, which generation then uses. These settings outlive a test, so SetUp resets them. Frames
 * are read back through output() and error messages through reports(), both supplied by the base
 * fixture.
 */
#include <sstream>

#include "tessel/io/message_pump.h"
#include "tessel/machine/state.h"
#include "tessel/tools/generate.h"
#include "tools_fixture.h"

namespace korvan::testing {
namespace {

class GenerateTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    reset_generation_state();
  }

  // Evaluates field 0 of the stream at_ms after mark 1. The mode decides what happens where two
  // targets meet; interpolated, when given, is set to 1 for a value on a ramp between targets and
  // 0 for one inside a target.
  std::int16_t value(Stream s, int at_ms, int mode = 0, int* interpolated = nullptr) {
    Timepoint tp = at(1, at_ms);
    int scratch = 0;
    return val(tp, s, 0, mode, kEvaluatePoint, interpolated ? interpolated : &scratch);
  }

  // A complete settings over Ms: the frame duration, then field 0 of each stream.
  GenerateSpec settings(int frame_dur, std::initializer_list<Stream> streams, int time_column = 0) {
    GenerateSpec g;
    g.frame_dur = static_cast<std::int16_t>(frame_dur);
    g.time_column = static_cast<std::uint8_t>(time_column);
    // The list is a count, then three bytes a stream: F1 and AV give 2, F1, 1, 0, AV, 1, 0.
    g.params.push_back(static_cast<std::uint8_t>(streams.size()));
    for (Stream s : streams) g.params.insert(g.params.end(), {std::uint8_t(index_of(s)), 1, 0});
    // The specification holds only a pointer to its flags, so they live in the fixture to outlast
    // this call. All specifications made here share them, and a test can withdraw a setting by
    // changing flags_ afterwards.
    flags_ = kFrameDurSet | kTimeStreamSet | kParamListSet;
    g.set = &flags_;
    return g;
  }

  int run(const GenerateSpec& g, int from, int to) {
    Timepoint a = plain(from);
    return vgen(a, plain(to), g, lfile());
  }

  std::uint8_t flags_ = 0;
};

TEST_F(GenerateTest, InsideATargetTheValueIsTheTargets) {
  // F1 has targets from 0 to 10 and from 20 to 30 with a ramp between. At 15 the value is 100 +
  // 100 * 5 / 10 = 150. The start of the second target, 20, still counts as interpolated although
  // its value is simply 200.
  build("Ms: @1 10 @2 10 @3 10 @4 | F1: @1 100 @2 @3 200 @4");
  struct Case {
    int ms;
    std::int16_t value;
    int interpolated;
  } cases[] = {{0, 100, 0}, {5, 100, 0}, {15, 150, 1}, {17, 170, 1}, {20, 200, 1}, {25, 200, 0}};
  for (const Case& c : cases) {
    // Starting from -1 shows up a call that never sets the flag.
    int interpolated = -1;
    EXPECT_EQ(value(Stream::F1, c.ms, 0, &interpolated), c.value) << c.ms;
    EXPECT_EQ(interpolated, c.interpolated) << c.ms;
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(GenerateTest, RampsTruncateTowardZero) {
  // The targets lie outside @1 and @2, so the whole 10 ms is ramp: 100 + 5 * 3 / 10 = 101.5. The
  // negative track tells truncation from rounding down, which would give -102.
  build("Ms: @1 10 @2 | F1: @3 100 @1 @2 105 @4 | F2: @3 -100 @1 @2 -105 @4");
  EXPECT_EQ(value(Stream::F1, 3), 101);  // 101.5
  EXPECT_EQ(value(Stream::F2, 3), -101);
}

TEST_F(GenerateTest, TargetsMeetingAtOneMarkFollowTheCoincidenceMode) {
  // The targets 10 and 21 touch at 10 ms. In mode 0, F1 takes their mean, 15.5 cut to 15, while AV
  // and AF take 21. Mode -1 picks the left target and mode 1 the right one; an unknown mode such
  // as 5 yields the gap value without a report.
  build("Ms: @1 10 @2 10 @3 | F1: @1 10 @2 21 @3 | AV: @1 10 @2 21 @3 | AF: @1 10 @2 21 @3");
  EXPECT_EQ(value(Stream::F1, 10), 15);
  EXPECT_EQ(value(Stream::AV, 10), 21);
  EXPECT_EQ(value(Stream::AF, 10), 21);
  EXPECT_EQ(value(Stream::F1, 10, -1), 10);
  EXPECT_EQ(value(Stream::F1, 10, 1), 21);
  EXPECT_EQ(value(Stream::F1, 10, 5), kGapInt);
  EXPECT_TRUE(reports().empty());
}

TEST_F(GenerateTest, UndefinedValuesAreReported) {
  // F1 ends at 10 ms, F2 has no targets, and the F3 targets meet at @4, which Ms does not have,
  // somewhere inside its token from 20 to 40. The tessel ends at 40, so 45 is outside it.
  build("Ms: @1 10 @2 10 @3 20 @5 | F1: @1 100 @2 | F3: @1 100 @4 200 @5");
  EXPECT_EQ(value(Stream::F1, 10), 100);  // exactly at the last target's end
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(value(Stream::F1, 15), kGapInt);
  EXPECT_EQ(value(Stream::F2, 5), kGapInt);
  EXPECT_EQ(value(Stream::F3, 25), kGapInt);  // two targets inside one Ms token
  EXPECT_EQ(value(Stream::F1, 45), kGapInt);
  // The four undefined reads leave one report each, in the order of the calls.
  ASSERT_EQ(reports().size(), 4u);
  EXPECT_EQ(reports()[0].rfind("val(): The value of F1 at (Ms ", 0), 0u) << reports()[0];
  EXPECT_NE(reports()[0].find("+5) is undefined"), std::string::npos) << reports()[0];
  EXPECT_EQ(reports()[1], "val(): The value of F2 is undefined--there are no targets");
  EXPECT_EQ(reports()[2], "val(): There are inconsistent targets (100 ~= 200) in stream F3");
  EXPECT_NE(reports()[3].find("falls outside the tessel"), std::string::npos) << reports()[3];
}

TEST_F(GenerateTest, FramesCoverTheRangeWithAShorterLastFrame) {
  // 23 ms in steps of 5 makes four full frames and a last one of 3.
  build("Ms: @1 23 @2 | F1: @1 300 @2 | AV: @1 60 @2");
  ASSERT_EQ(run(settings(5, {Stream::F1, Stream::AV}), 1, 2), 1);
  EXPECT_EQ(output(), "5 300 60 \n5 300 60 \n5 300 60 \n5 300 60 \n3 300 60 \n");
  struct Case {
    int time_column;
    const char* first_line;
  } columns[] = {{1, "300 5 60 \n"}, {2, "300 60 5 \n"}, {3, "300 60 \n"}};
  // The column is the position of the duration in the line, counted from 0. With two parameters, 2
  // puts it last and 3 is beyond the line, so it is not printed.
  for (const Case& c : columns) {
    clear_output();
    ASSERT_EQ(run(settings(5, {Stream::F1, Stream::AV}, c.time_column), 1, 2), 1);
    EXPECT_EQ(output().substr(0, output().find('\n') + 1), c.first_line) << c.time_column;
  }
  clear_output();
  // An empty range succeeds and writes no frame.
  EXPECT_EQ(run(settings(5, {Stream::F1}), 1, 1), 1);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(reports().empty());
}

TEST_F(GenerateTest, FramesAgreeWithTheValueAtEachFrameStart) {
  // The token between @4 and @5 has length 0 and carries the F1 target 500, so several marks share
  // one time there. Frames of 2 also fail to line up with marks at 7 and 31, so frames start both
  // inside targets and on ramps.
  build(
      "Ms: @1 7 @2 3 @3 12 @4 0 @5 9 @6 14 @7 | F1: @1 300 @2 @3 420 @4 500 @5 @6 610 @7"
      " | AV: @1 0 @3 60 @5 @7 40");
  ASSERT_EQ(run(settings(2, {Stream::F1, Stream::AV}), 1, 6), 1)
      << ::testing::PrintToString(reports());
  std::istringstream lines(output());
  std::string line;
  // The sum of the lengths read so far is the time at which the next frame starts.
  int start = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    int length = 0, f1 = 0, av = 0;
    fields >> length >> f1 >> av;
    // Mode 1 is needed for the comparison: where two targets meet, a frame starting there belongs
    // to the right one.
    EXPECT_EQ(f1, value(Stream::F1, start, 1)) << start;
    EXPECT_EQ(av, value(Stream::AV, start, 1)) << start;
    start += length;
  }
  // 7 + 3 + 12 + 0 + 9 = 31, the time of @6. This also fails when no line was written, in which
  // case the loop would check nothing.
  EXPECT_EQ(start, 31);
}

TEST_F(GenerateTest, IncompleteSettingsAndUntimedMarksAreRefused) {
  // The F1 mark @2 is missing from Ms, so it has no time.
  build("Ms: @1 10 @3 | F1: @1 300 @2 400 @3");
  struct Case {
    std::uint8_t flags;
    int frame_dur;
    const char* report;
  } cases[] = {
      {kTimeStreamSet | kParamListSet, 5, "Generate: The frame duration is not initialized"},
      {kFrameDurSet | kTimeStreamSet | kParamListSet, 0,
       "Generate: The frame duration is not initialized"},
      {kFrameDurSet | kParamListSet, 5, "Generate: The time stream is not initialized"},
      {kFrameDurSet | kTimeStreamSet, 5, "Generate: The parameter list is not initialized"},
  };
  // A duration of 0 is refused like an unset one, even with its flag raised.
  for (const Case& c : cases) {
    reports().clear();
    GenerateSpec g = settings(c.frame_dur, {Stream::F1});
    // This must follow settings(), which raises all three flags; the specification sees the change
    // through its pointer.
    flags_ = c.flags;
    EXPECT_EQ(run(g, 1, 3), 0);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0], c.report);
  }
  reports().clear();
  // kStreamCount is one past the last stream number, so the time stream is refused although its
  // flag is set.
  GenerateSpec no_stream = settings(5, {Stream::F1});
  no_stream.time_stream = stream_at(kStreamCount);
  EXPECT_EQ(run(no_stream, 1, 3), 0);
  EXPECT_EQ(reports(), std::vector<std::string>{"Generate: The time stream is not initialized"});
  reports().clear();
  // Each untimed mark is reported first and the count afterwards, and nothing is written, not even
  // the frames before that mark.
  EXPECT_EQ(run(settings(5, {Stream::F1}), 1, 3), 0);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_NE(reports()[0].find("in parameter stream F1 is not defined in time stream Ms"),
            std::string::npos);
  EXPECT_EQ(reports()[1],
            "Generate: 1 parameter sync marks are not defined in the time stream; can't generate");
  EXPECT_EQ(output(), "");
}

TEST_F(GenerateTest, AFlushStopsBeforeTheFrameIsWritten) {
  build("Ms: @1 10 @2 | F1: @1 300 @2");
  // A run stopped by a flush still returns 1, so the return value does not tell whether the frames
  // were written.
  set_flush_flag(1);
  EXPECT_EQ(run(settings(5, {Stream::F1}), 1, 2), 1);
  set_flush_flag(0);
  EXPECT_EQ(output(), "");
}

TEST_F(GenerateTest, TheRuleOperationUsesTheCurrentSettings) {
  build("Ms: @1 10 @2 4 @3 | F1: @1 300 @3");
  // The duration is checked before the time stream, so each failure names the first setting still
  // lacking.
  EXPECT_EQ(use_generation_defaults(), kGenerationFailed);
  EXPECT_EQ(reports().back(), "GENER: The default timeslice duration is uninitialized");
  IntVar five;
  five.value = 5;
  EXPECT_EQ(set_default_frame_dur(&five), 0);
  EXPECT_EQ(use_generation_defaults(), kGenerationFailed);
  EXPECT_EQ(reports().back(), "GENER: The default time stream is uninitialized");
  set_default_time_stream(Stream::Ms);
  const std::uint8_t list[] = {1, std::uint8_t(index_of(Stream::F1)), 1, 0};
  EXPECT_EQ(set_default_param_list(1, 4, list), 4);
  EXPECT_EQ(use_generation_defaults(), 0);
  EXPECT_EQ(current_generation_settings().params, default_generation_settings().params);
  // RIGHT inside the last Ms token: the span ends at that token's left mark.
  machine_state().left = plain(1);
  // Mark 3 is at 14 ms, so this is 12, inside the token from 10 to 14. The span falls back to 10
  // and gives two frames of 5 rather than a third short one.
  machine_state().right = at(3, -2);
  reports().clear();
  EXPECT_EQ(generate(lfile()), 0);
  EXPECT_EQ(output(), "300 5 \n300 5 \n");
  EXPECT_TRUE(reports().empty());
  // A rule-state reset forgets both settings.
  reset_rule_state();
  EXPECT_EQ(use_generation_defaults(), kGenerationFailed);
}

// The same command functions serve both sets of settings, and the code in the command chooses: a
// function's own default code writes the default set, any other code used here the current one.
TEST_F(GenerateTest, CommandFormsWriteTheDefaultsOnlyForTheirOwnCodes) {
  build("Ms: @1 10 @2 | F1: @1 300 @2");
  IntVar two;
  two.value = 2;
  const std::uint8_t list[] = {1, std::uint8_t(index_of(Stream::F1)), 1, 0};
  GenerateCommand c;
  c.typed = &two;
  c.code = kDefaultFrameDurCommand;
  command_frame_dur(c);
  c.code = kDefaultTimeStreamCommand;
  c.byte = std::uint8_t(index_of(Stream::Ms));
  command_time_stream(c);
  c.code = kDefaultParamListCommand;
  c.byte = 9;
  c.count = 4;
  c.bytes = list;
  command_param_list(c);
  EXPECT_EQ(default_generation_settings().frame_dur, 2);
  EXPECT_EQ(*default_generation_settings().set, kFrameDurSet | kTimeStreamSet | kParamListSet);
  EXPECT_EQ(*current_generation_settings().set, 0);
  // Code 0 sends the writes to the current settings; the default duration must stay at 2 while the
  // current one becomes 4.
  c.code = 0;
  two.value = 4;
  command_frame_dur(c);
  c.byte = std::uint8_t(index_of(Stream::Ms));
  command_time_stream(c);
  c.byte = 0;
  command_param_list(c);
  EXPECT_EQ(current_generation_settings().frame_dur, 4);
  EXPECT_EQ(default_generation_settings().frame_dur, 2);
  machine_state().left = plain(1);
  machine_state().right = plain(2);
  c.word = lfile();
  EXPECT_EQ(command_generate(c), 0);
  // 10 ms in steps of 4 leaves a last frame of 2.
  EXPECT_EQ(output(), "4 300 \n4 300 \n2 300 \n");
  // A list that names a field the stream does not have is no list.
  const std::uint8_t bad[] = {1, std::uint8_t(index_of(Stream::F1)), 1, 3};
  set_param_list(0, 4, bad);
  machine_state().left = plain(1);
  EXPECT_EQ(command_generate(c), kGenerationFailed);
  EXPECT_EQ(reports().back(), "Generate: The parameter list is not initialized");
}

TEST_F(GenerateTest, TheRangeValueBuiltInReadsTheTrackAtLeft) {
  // At 15 ms the ramp from 100 to 200 is half way, giving 150, and the result is stored according
  // to the type of the variable. LEFT is set anew for each call, so no result rests on what the
  // call before did to it.
  build("Ms: @1 10 @2 10 @3 | F1: @1 100 @2 @3 200");
  IntVar v;
  FloatVar x;
  machine_state().left = at(1, 15);
  EXPECT_EQ(range_value(&v, Stream::F1, 0), 0);
  EXPECT_EQ(v.value, 150);
  machine_state().left = at(1, 15);
  EXPECT_EQ(range_value(&x, Stream::F1, 0), 0);
  EXPECT_EQ(x.value, 150.0);
  machine_state().left = at(1, 15);
  EXPECT_EQ(range_value(&v, Stream::F2, 0), 1);  // outside every procedure: no one to unwind
  EXPECT_EQ(get_abort(), 1);
  EXPECT_EQ(reports().back(), "VAL: Can't take the value of this range");
}

}  // namespace
}  // namespace korvan::testing
