// The global rule variables: typed members that read and assign like their values, token
// variables by field, and marks that follow the tessel when a mark they hold is deleted.
#include "tessel/notation/rule_vars.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/tessel_text.h"
#include "tessel/machine/state.h"
#include "tessel/notation/edits.h"
#include "tessel/notation/procedure.h"

namespace korvan {
namespace {

using testing::TesselText;

TEST(RuleVars, TypedMembersAndTheMachineTable) {
  TesselText t("inp: @1 a @2");
  RuleVars& v = vars();
  EXPECT_EQ(machine_state().globals.tessel_start, &v.tessel_start);
  EXPECT_EQ(v.tessel_start.get(), tessel_state().left);  // set by the rule-state reset
  EXPECT_EQ(v.h_aspiration_flag, -1);                    // the one start value that is not 0
  EXPECT_EQ(v.intonation_option + v.dur_adjust_amount + v.spanish_names_mode, 0);
  v.segment_duration = 57.9;
  v.syllable_count = v.segment_duration;  // truncated toward zero, as every float to int
  EXPECT_EQ(v.syllable_count, 57);
  v.f1_onset = -1;
  EXPECT_EQ(v.f1_onset.tag, type_code(ValueType::integer));
  EXPECT_EQ(v.f1_onset, -1);
  v.f1_offset = 1e12;  // beyond the int range: saturated, then wrapped to 16 bits
  EXPECT_EQ(v.f1_offset, -1);
  v.word_template.set(Field::word_stress_level, std::nan(""));
  EXPECT_EQ(v.word_template.get(Field::word_stress_level), 0);
}

TEST(RuleVars, TokenVariablesByField) {
  TesselText t("klatt: @1 1 @2 | word: @1 3(stress_level=1,function=funct) @2");
  ASSERT_TRUE(t.ok()) << t.error();
  RuleVars& v = vars();
  ASSERT_TRUE(v.current_voice.copy_from(t.mark(1)));
  EXPECT_EQ(v.current_voice.get(Field::klatt_sr), 11025);  // the stream's default record
  EXPECT_EQ(v.current_voice.get_real(Field::klatt_hed_size), 5.0);
  ASSERT_TRUE(v.word_template.copy_from(t.mark(1)));
  v.word_template.set(Field::word_stress_level, -1);
  v.word_template.set(Field::word_function, Function::not_funct);
  v.word_template.set(Field::word_name, v.word_template.get(Field::word_name) + 1);
  EXPECT_EQ(write(Stream::word, span(t.mark(1), t.mark(2)), v.word_template), kDone);
  EXPECT_EQ(t.read(Stream::word), "4");
  EXPECT_EQ(t.read(Stream::word, Field::word_function), "~funct");
  EXPECT_FALSE(v.word_template.copy_from(t.mark(2)));  // nothing right of the end
}

TEST(RuleVars, GlobalMarksNeverHoldAFreedMark) {
  TesselText t("inp: @1 a @2 b @3");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().word_left = t.mark(2);
  vars().word_right = t.mark(3);
  EXPECT_EQ(erase(Stream::inp, span(t.mark(1), t.mark(3))), kDone);  // frees @2
  EXPECT_EQ(vars().word_left.get(), nullptr);
  EXPECT_EQ(vars().word_right.get(), t.mark(3));
}

}  // namespace
}  // namespace korvan
