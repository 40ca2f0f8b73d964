#include "tessel/notation/rule_vars.h"

#include <memory>

namespace korvan {
namespace {

// The owner of the global table. The table is made on first use rather than at static
// initialisation, so that the machine's global registry exists before its members register.
struct RuleVarsOwner {
  std::unique_ptr<RuleVars> table;
};

RuleVarsOwner the_owner;  // constant-initialised: empty until first use

RuleVarsOwner& owner() { return the_owner; }

}  // namespace

RuleVars::RuleVars() {
  set_tessel_end_vars(tessel_start, tessel_end);
  h_aspiration_flag = -1;
}

RuleVars& vars() {
  RuleVarsOwner& o = owner();
  if (!o.table) o.table = std::make_unique<RuleVars>();
  return *o.table;
}

void reset_rule_vars() {
  RuleVarsOwner& o = owner();
  o.table.reset();
  o.table = std::make_unique<RuleVars>();
}

}  // namespace korvan
