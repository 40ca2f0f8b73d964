// Inline commands: what each family sets, and the words that are no command.
#include <cstring>

#include "normaliser_fixture.h"
#include "rules/text/inline_command.h"
#include "rules/text/text_vars.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// Runs only the inline_command rule on the laid text, not the normalise loop, so a test sees what
// one command does. The lay inside command gives the voice and the word and phrase templates their
// default records first, so nothing set there by an earlier command leaks in; most engine settings
// do carry over.
class InlineCommandTest : public NormaliserTest {
 protected:
  // Runs the command at the start of the text; the text after it is the rest of the input.
  void command(std::string_view text) {
    lay(text);
    run_command();
  }
  // Kept apart from command so that a test can lay the text, change a rule variable and only then
  // run the rule.
  void run_command() {
    Mark end;
    end = start();
    run_rule(inline_command, start(), end);
    ended_at_start = end.get() == start();
  }
  TokenOf<Stream::klatt>& voice() { return vars().current_voice; }
  bool ended_at_start = false;
};

// The stretch factors are e at 0, 1 at 50 and 1/e at 100. At 51 the factor is still 1.0, where a
// smooth curve would give about 0.98, so the number acts in steps. The `vh number is divided by
// ten: 25 gives 2.5.
TEST_F(InlineCommandTest, VoiceGroupComputesItsFieldsFromTheNumber) {
  struct Case {
    const char* text;
    Field field;
    double value;
  } cases[] = {
      {"`vs50 ", Field::klatt_stretch_fac, 1.0},
      {"`vs100 ", Field::klatt_stretch_fac, 0.36788},
      {"`vs0 ", Field::klatt_stretch_fac, 2.71828},
      {"`vs51 ", Field::klatt_stretch_fac, 1.0},
      {"`vf30 ", Field::klatt_f0_wind, 466},
      {"`vb60 ", Field::klatt_f0_base, 1950},
      {"`vb30 ", Field::klatt_f0_base, 980},
      {"`vh25 ", Field::klatt_hed_size, 2.5},
      {"`vy40 ", Field::klatt_breathi, 40},
      {"`vv70,", Field::klatt_gain_fac, 70},
      // A number beyond 16 bits stops at the largest field value instead of wrapping round.
      {"`vb99999 ", Field::klatt_f0_base, 32767},
      {"`vv40000 ", Field::klatt_gain_fac, 32767},
      {"`vy000000000000000000000000000012 ", Field::klatt_breathi, 12},  // longer than any word
  };
  for (const Case& c : cases) {
    command(c.text);
    EXPECT_NEAR(voice().get_real(c.field), c.value, 1e-4) << c.text;
    // The value is read a second time from the raw record, since the command must reach the
    // engine's sentence voice as well as current_voice.
    EXPECT_NEAR(record_field(Stream::klatt, engine_settings().sentence_voice->data, c.field),
                c.value, 1e-4)
        << c.text << ": the sentence voice follows";
  }
}

TEST_F(InlineCommandTest, VoicePresetKeepsTheSampleRateAndOtherDigitsAreSpelled) {
  const EngineSettings& s = engine_settings();
  // Preset arrays count from 0 and the command from 1, so `v3 takes index 2: its option 7 shows up
  // in di_value and its base 1234 in the voice.
  put(s.voice_option[2], 7);
  std::memcpy(s.voice_preset[2]->data, stream_descriptor(Stream::klatt).default_record,
              record_size(Stream::klatt));
  set_record_field(Stream::klatt, s.voice_preset[2]->data, Field::klatt_f0_base, 1234);

  // Both commands stand in one text because a second lay would put the default record back into
  // current_voice and lose the 8000 that the preset must not overwrite.
  lay("`esr0 `v3 ");
  ASSERT_TRUE(normalise());
  EXPECT_EQ(voice().get(Field::klatt_f0_base), 1234);
  EXPECT_EQ(voice().get(Field::klatt_sr), 8000);
  EXPECT_EQ(vars().di_value, 7);
  EXPECT_EQ(get(s.default_voice), 3);

  command("`v9 ");
  // The number is stored in default_voice even though the text is then spelled.
  EXPECT_EQ(get(s.default_voice), 9);
  EXPECT_NE(text(), "`v9 ") << "a voice that is no preset is spelled";
}

TEST_F(InlineCommandTest, EngineGroupSetsTheSwitches) {
  const EngineSettings& s = engine_settings();
  command("`eq100 ");
  EXPECT_EQ(get(s.streaming_flag), 0);
  EXPECT_EQ(vars().whole_sentence_group, 1);
  EXPECT_EQ(get(s.group_size_mode), 10);
  EXPECT_EQ(get(s.phrase_count_init), 10);
  // The flag was left at 0 by `eq100 and lay does not touch it, so the 1 comes from this command.
  command("`eq50 ");
  EXPECT_EQ(get(s.streaming_flag), 1);
  EXPECT_EQ(vars().whole_sentence_group, 0);
  EXPECT_EQ(get(s.group_size_mode), 6);
  EXPECT_EQ(get(s.phrase_count_init), 6);
  // lay puts pause_scale at 50 each time, so 100 can only come from the command.
  command("`ep20 ");
  EXPECT_EQ(get(s.pause_scale), 100);
  command("`espr1 ");
  EXPECT_EQ(get(s.phoneme_output_on), 1);
  command("`esp0 ");
  EXPECT_EQ(get(s.speech_off), 1);
  // The letters behind the digit do not keep the command from being recognised.
  command("`dbgnsp1xyz ");
  EXPECT_EQ(get(s.synthesis_off), 1);
  command("`dbgdurch12 ");
  EXPECT_EQ(vars().fixed_duration_2, 12);
  EXPECT_EQ(vars().fixed_duration, 0);
  command("`dbgwhatever ");
  EXPECT_EQ(text(), "`dbgwhatever ") << "an unknown debugging word is taken, not spelled";
}

TEST_F(InlineCommandTest, PauseCommandLaysAPausePhoneOfItsLength) {
  command("`#3 ");
  EXPECT_EQ(read(Stream::phone), "#");
  EXPECT_EQ(read(Stream::Ms), "150");
}

TEST_F(InlineCommandTest, StressAndAccentCommandsSetTheNextWord) {
  // The rule variables are made afresh with each text, so they are looked up after it.
  auto t = []() -> TokenOf<Stream::word>& { return vars().word_template; };
  command("`4 ");
  EXPECT_EQ(t().get(Field::word_stress_level), 4);
  EXPECT_EQ(t().get(Field::word_focus), static_cast<int>(Focus::foc));
  EXPECT_EQ(t().get(Field::word_acc_valu), static_cast<int>(Accent::lhs));
  // The focus and level of `4 are gone by now, as lay copies the default record over the word
  // template.
  command("`ar ");
  EXPECT_EQ(t().get(Field::word_stress_level), 1);
  EXPECT_EQ(t().get(Field::word_acc_valu), static_cast<int>(Accent::lhs));
  EXPECT_EQ(t().get(Field::word_d_step), static_cast<int>(Downstep::down));
  command("`a' ");
  EXPECT_EQ(t().get(Field::word_stress_level), 1) << "any letter stresses; this one no accent";
  EXPECT_EQ(t().get(Field::word_acc_valu), static_cast<int>(Accent::undefined));
  command("`00 ");
  EXPECT_EQ(t().get(Field::word_stress_level), 0);
  EXPECT_EQ(t().get(Field::word_function), static_cast<int>(Function::funct));
  command("`4.");
  // The level is not 4: the digit has no effect on the template here, and the changed text shows
  // that it was spelled.
  EXPECT_EQ(t().get(Field::word_stress_level), -1) << "a stress digit before punctuation";
  EXPECT_NE(text(), "`4.");
}

TEST_F(InlineCommandTest, ToneCommandsNeedPunctuation) {
  auto p = []() -> TokenOf<Stream::inton_phr>& { return vars().phrase_template; };
  command("`%%%,");
  EXPECT_EQ(p().get(Field::inton_phr_phr_tone), static_cast<int>(Tone::h));
  EXPECT_EQ(p().get(Field::inton_phr_bound_tone), static_cast<int>(Tone::l));
  command("`% ");
  // This is no leftover of `%%%, above, since lay renews the phrase template before each command.
  EXPECT_EQ(p().get(Field::inton_phr_bound_tone), static_cast<int>(Tone::l));
  EXPECT_NE(text(), "`% ") << "a tone command before a blank is spelled";
  command("`/.");
  EXPECT_EQ(p().get(Field::inton_phr_bk_index), 3);
}

TEST_F(InlineCommandTest, ColonCommandsSwitchTheSpellingModes) {
  command("`:r ");
  EXPECT_EQ(vars().phonetic_alphabet_mode, 1);
  command("`:a ");
  EXPECT_EQ(vars().letters_digits_mode, 1);
  // The mode has to be set after lay, which would clear it; hence lay and run_command here instead
  // of command.
  lay("`:nr ");
  vars().phonetic_alphabet_mode = 1;
  run_command();
  EXPECT_EQ(vars().phonetic_alphabet_mode, 0);
  EXPECT_EQ(vars().letters_digits_mode, 0);
  EXPECT_EQ(text(), "`:nr ") << "switching a mode off that was on";
  command("`:nr ");
  EXPECT_NE(text(), "`:nr ") << "with the mode off already, the command is plain text";
  command("`:ny ");
  // lay sets year_mode to 1, so the 0 is the work of `:ny.
  EXPECT_EQ(get(engine_settings().year_mode), 0);
}

TEST(ParseNumberTest, DigitValueTakesOnlyDigits) {
  TokenOf<Stream::inp> t;
  // Starts at a value no digit has, so the 7 must have been written by the call.
  int n = -1;
  t.set(Field::inp_name, static_cast<int>(InpChar::digit7));
  EXPECT_EQ(digit_value(t, n), kDone);
  EXPECT_EQ(n, 7);
  t.set(Field::inp_name, static_cast<int>(InpChar::a));
  EXPECT_EQ(digit_value(t, n), kFailed);
}

}  // namespace
}  // namespace korvan::testing
