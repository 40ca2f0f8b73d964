#include "rules/text/reading_vars.h"

#include <memory>

namespace korvan {
namespace {

struct ReadingVarsOwner {
  std::unique_ptr<ReadingVars> table;
};

ReadingVarsOwner the_owner;  // constant-initialised: empty until first use

}  // namespace

ReadingVars& reading_vars() {
  if (!the_owner.table) the_owner.table = std::make_unique<ReadingVars>();
  return *the_owner.table;
}

void reset_reading_vars() {
  the_owner.table.reset();
  the_owner.table = std::make_unique<ReadingVars>();
}

}  // namespace korvan
