#include "engine/stages.h"

namespace korvan {
namespace {

// The library's entries. The normaliser, the user dictionaries and every pipeline stage from
// word pronunciation on are not in the library yet: their entries stay empty.
constexpr Stages library_stages() { return Stages{}; }

constinit Stages the_stages = library_stages();

}  // namespace

Stages& stages() { return the_stages; }

void reset_stages() { the_stages = library_stages(); }

// The compiled dictionary file is not loaded yet: start-up goes on without it.
int load_dictionaries() { return 1; }

}  // namespace korvan
