#include "engine/stages.h"

#include "dict/dict_file.h"
#include "dict/user_dict.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

int open_both_user_dicts() { return open_user_dicts(&vars().maindict_slot, &vars().rootdict_slot); }

// The library's entries. The normaliser and every pipeline stage from word pronunciation on are
// not in the library yet: their entries stay empty.
constexpr Stages library_stages() {
  Stages s;
  s.load_dictionaries = dict_load_all;
  s.open_user_dicts = open_both_user_dicts;
  return s;
}

constinit Stages the_stages = library_stages();

}  // namespace

Stages& stages() { return the_stages; }

void reset_stages() { the_stages = library_stages(); }

}  // namespace korvan
