/*
 * Keeps the one EngineVars table behind an accessor, so callers share its values.
 */
#include "engine/engine_vars.h"

namespace korvan {
namespace {

VarTableOwner<EngineVars> the_owner;

}  // namespace

EngineVars& engine_vars() { return the_owner.get(); }

void reset_engine_vars() { the_owner.reset(); }

}  // namespace korvan
