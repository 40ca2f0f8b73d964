#include "engine/synthesis.h"

#include <gtest/gtest.h>

#include "engine/engine_vars.h"
#include "sentence_fixture.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/variables.h"

namespace korvan::testing {
namespace {

struct Voice {
  int gain, sr, gender;
  double head;
};

struct Settings {
  int formants, gain;
  double df1, btz, b3f, b4f, go, gf;
};

class SynthSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_rule_vars();
    reset_engine_vars();
  }
  static void set_voice(TokenOf<Stream::klatt>& k, const Voice& v) {
    k.set(Field::klatt_gain_fac, v.gain);
    k.set(Field::klatt_sr, v.sr);
    k.set(Field::klatt_gender, v.gender);
    k.set(Field::klatt_hed_size, v.head);
    k.set(Field::klatt_frame_dur, 5);
  }
  static void expect(const Settings& want) {
    const EngineVars& e = engine_vars();
    EXPECT_EQ(e.synth_formants, want.formants);
    EXPECT_EQ(e.synth_gain, want.gain);
    EXPECT_DOUBLE_EQ(e.synth_df1, want.df1);
    EXPECT_DOUBLE_EQ(e.synth_btz, want.btz);
    EXPECT_DOUBLE_EQ(e.synth_b3f, want.b3f);
    EXPECT_DOUBLE_EQ(e.synth_b4f, want.b4f);
    EXPECT_DOUBLE_EQ(e.synth_gain_go, want.go);
    EXPECT_DOUBLE_EQ(e.synth_gain_gh, 6);
    EXPECT_DOUBLE_EQ(e.synth_gain_gv, -5);
    EXPECT_DOUBLE_EQ(e.synth_gain_gf, want.gf);
    EXPECT_EQ(e.synth_frame_ms, 5);
  }
};

TEST_F(SynthSettingsTest, TheVoiceChoosesFormantsGainsAndFrameParameters) {
  struct Case {
    Voice voice;
    Settings want;
  };
  const Case cases[] = {
      // The first preset: five formants, and a gain of 86 that adjusts nothing.
      {{86, 11025, 0, 5.0}, {5, 86, 0, 90, 350, 500, 0.0, 0}},
      // A female voice at 8000 Hz: the gain is cut to 63 %, truncated.
      {{86, 8000, 1, 5.0}, {4, 54, 100, 15, 350, 1000, -2.5, -10}},
      // A male voice at 8000 Hz has four formants but the male constants.
      {{86, 8000, 0, 5.0}, {4, 54, 0, 90, 350, 500, -8.0, 0}},
      // The loudest gain a voice command can set stops short of the filters' wrapping.
      {{32000, 11025, 0, 5.0}, {5, 32000, 0, 90, 350, 500, 8.0, 0}},
      // A child's small head: three formants.
      {{86, 11025, 1, 2.0}, {3, 86, 100, 15, 1000, 1000, 7.5, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice.sr * 10 + c.voice.gender);
    TokenOf<Stream::klatt>& k = engine_vars().sentence_voice;
    set_voice(k, c.voice);
    set_synth_settings(k.record());
    expect(c.want);
  }
}

TEST_F(SynthSettingsTest, TheFricationGainAsksTheVoiceInForce) {
  // The same small female head, once as a voice to come and once as the voice in force.
  TokenOf<Stream::klatt>& k = engine_vars().sentence_voice;
  set_voice(k, {86, 11025, 1, 2.0});
  set_synth_settings(k.record());
  EXPECT_DOUBLE_EQ(engine_vars().synth_gain_gf, -10);
  set_voice(vars().current_voice, {86, 11025, 1, 2.0});
  set_synth_settings(k.record());
  EXPECT_DOUBLE_EQ(engine_vars().synth_gain_gf, 0);
}

// "pa ta ka": the middle word has just been rendered in streaming mode.
class StreamingCutTest : public SentenceTest {
 protected:
  void SetUp() override {
    SentenceTest::SetUp();
    ASSERT_TRUE(
        lay("word: @1 1 @3 2 @5 3 @7 | phone: @1 p @2 a @3 t @4 a @5 k @6 a @7 |"
            "klatt: @1 1 @3 1 @5 1 @7 | F0: @1 100 @2 110 @4 120 @6 130 @7 |"
            "Ms: @1 10 @2 20 @3 30 @4 40 @5 50 @6 60 @7",
            7));
    vars().word_left = t().mark(3);
    vars().word_right = t().mark(5);
    engine_vars().synth_range_right = t().mark(5);
  }
  int render() { return run_rule(run_synthesizer, 0, t().mark(3), t().mark(5), 0.0, 0.0); }
};

TEST_F(StreamingCutTest, TheRenderedWordsGoAndEachTrackKeepsItsLastTargetBeforeTheCut) {
  // Nothing is played here, yet the range counts as rendered.
  ASSERT_EQ(render(), kDone);
  EXPECT_EQ(t().read(Stream::word), "2 3");
  EXPECT_EQ(t().read(Stream::phone), "t a k a");
  EXPECT_EQ(t().read(Stream::klatt), "1");
  // 120 runs on past the cut; 110, the target before it, stays to interpolate from.
  EXPECT_EQ(t().read(Stream::F0), "110 120 130");
  // The other tracks have no target yet and so reach back to the start: time stays whole.
  EXPECT_EQ(t().read(Stream::Ms), "10 20 30 40 50 60");
}

TEST_F(StreamingCutTest, NothingIsCutWhenKeptOrInBatchMode) {
  engine_vars().keep_synthesized = 1;
  ASSERT_EQ(render(), kDone);
  engine_vars().keep_synthesized = 0;
  vars().streaming_flag = 0;
  ASSERT_EQ(render(), kDone);
  EXPECT_EQ(t().read(Stream::phone), "p a t a k a");
  EXPECT_EQ(t().read(Stream::F0), "100 110 120 130");
}

}  // namespace
}  // namespace korvan::testing
