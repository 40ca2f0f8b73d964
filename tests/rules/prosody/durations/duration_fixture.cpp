/*
 * Parses a one-line word group and hands it to the duration rules through the shared rule
 * variables, so lay must come before either timing call.
 */
#include "duration_fixture.h"

#include "rules/prosody/prosody.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {

void DurationTest::lay(std::string_view line, int group_end) {
  tessel_ = std::make_unique<TesselText>(line);
  // A failed ASSERT returns from lay alone: the variables below keep their earlier values and the
  // calling test carries on.
  ASSERT_TRUE(tessel_->ok()) << tessel_->error();
  RuleVars& v = vars();
  v.tessel_start = mark(1);
  v.utterance_start = mark(1);
  v.group_left = mark(1);
  v.group_right = mark(group_end);
}

void DurationTest::time_transitions() { EXPECT_EQ(run_rule(assign_durations), kDone); }

void DurationTest::time_consonants() {
  // Transitions are laid here first, so a test needs no time_transitions call of its own.
  time_transitions();
  EXPECT_EQ(run_rule(consonant_durations), kDone);
}

}  // namespace korvan::testing
