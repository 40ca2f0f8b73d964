/*
 * Builds the rule-variable table on first use; a reset destroys it, so references from vars() must
 * not outlive one.
 */
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

VarTableOwner<RuleVars> the_owner;

}  // namespace

RuleVars::RuleVars() {
  set_tessel_end_vars(tessel_start, tessel_end);
  h_aspiration_flag = -1;
  nucleus_duration_limit = 500;
}

RuleVars& vars() { return the_owner.get(); }

void reset_rule_vars() { the_owner.reset(); }

}  // namespace korvan
