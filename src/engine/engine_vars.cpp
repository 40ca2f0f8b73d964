#include "engine/engine_vars.h"

#include <memory>

namespace korvan {
namespace {

// Made on first use, after the machine's global table exists, like the rules' own table.
struct EngineVarsOwner {
  std::unique_ptr<EngineVars> table;
};

EngineVarsOwner the_owner;  // constant-initialised: empty until first use

}  // namespace

EngineVars& engine_vars() {
  if (!the_owner.table) the_owner.table = std::make_unique<EngineVars>();
  return *the_owner.table;
}

void reset_engine_vars() {
  the_owner.table.reset();
  the_owner.table = std::make_unique<EngineVars>();
}

}  // namespace korvan
