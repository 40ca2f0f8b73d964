#include "rules/text/reading_vars.h"

namespace korvan {
namespace {

VarTableOwner<ReadingVars> the_owner;

}  // namespace

ReadingVars& reading_vars() { return the_owner.get(); }

void reset_reading_vars() { the_owner.reset(); }

}  // namespace korvan
