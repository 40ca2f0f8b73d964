/*
 * Brings the run time up in a fixed order: error callback, hooks, tessel switches, logical files,
 * memory, the tessel and last the optional dictionaries. Each stage that can fail is tested, and
 * the first failure is reported and ends the sequence with 0, leaving the earlier stages in place.
 */
#include "tessel/time/runtime_start.h"

#include "tessel/core/edit.h"
#include "tessel/core/hooks.h"
#include "tessel/core/stack.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/physical_file.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/time/order.h"
#include "tessel/time/time_expr.h"

namespace korvan {
namespace {

constexpr const char* kTag = "Initialization";

// report_error yields false, so a caller can report and return 0 in one statement.
int fail(const char* message) { return report_error(kTag, "%s", message); }

// The core's upward calls: the machine's and the cached order of marks.
void install_hooks() {
  install_machine_hooks();
  // Works on a copy of the current hooks and replaces precedes alone, so the other hooks keep
  // their values.
  TesselHooks hooks = tessel_hooks();
  hooks.precedes = sync_precedes;
  set_tessel_hooks(hooks);
  install_time_evaluators();
}

bool define_engine_lfiles() {
  for (const char* name : kEngineLfiles) {
    if (lfile_define(name) == kNoLfile) {
      report_error(kTag, "Can't define logical file %s", name);
      return false;
    }
  }
  return true;
}

struct NullBinding {
  BuiltinLfile lfile;
  FileMode mode;
};

// pgmin and cmdin read empty lines; pgmout, cmdout and prompt drop what they are given.
constexpr NullBinding kNullBindings[] = {{BuiltinLfile::pgmin, FileMode::read},
                                         {BuiltinLfile::pgmout, FileMode::write},
                                         {BuiltinLfile::cmdin, FileMode::read},
                                         {BuiltinLfile::cmdout, FileMode::write},
                                         {BuiltinLfile::prompt, FileMode::write}};

// Attaching and opening go through the same table, so each file is opened in the mode it was
// attached with.
bool attach_null_files() {
  for (const NullBinding& b : kNullBindings) {
    if (!lfile_assign(lfile_builtin(b.lfile), "null", null_file_kind, nullptr, b.mode)) {
      return false;
    }
  }
  return true;
}

bool open_builtin_lfiles() {
  for (const NullBinding& b : kNullBindings) {
    if (!lfile_open(lfile_name(lfile_builtin(b.lfile)), b.mode)) return false;
  }
  return true;
}

}  // namespace

int init_runtime(int argc, const char* const* argv, DictionaryLoader load_dictionaries) {
  (void)argc;
  (void)argv;
  // Every report from here on raises the abort flag, so that the rule program unwinds.
  set_error_callback(abort_on_error);
  install_hooks();
  TesselState& tessel = tessel_state();
  tessel.projection = true;
  // With the spine off, sync_precedes reads the order from the streams and leaves the cache
  // unused.
  tessel.spine_mode = false;
  set_order_checking(true);
  // Slots are matched by mark addresses and the spine's change counter, so leftovers from an
  // earlier start could pass for current answers.
  reset_order_cache();
  if (!lfile_init(kEngineLfileCount, report_error)) return fail("Can't initialize I/O");
  // Returns 0 without fail because the helper has already reported the name.
  if (!define_engine_lfiles()) return 0;
  if (!attach_null_files()) return fail("Can't attach null to logical files");
  if (!open_builtin_lfiles()) return fail("Can't open built-in logical files");
  if (!memory_init()) return fail("Can't initialize memory manager");
  if (!vdel_init()) return fail("Can't initialize tessel package");
  if (!tessel_reset(true)) return fail("Can't initialize the tessel");
  // A null loader counts as success.
  if (load_dictionaries && !load_dictionaries()) return fail("Can't initialize dictionaries");
  bind_link_tables();
  return 1;
}

void runtime_end_hook(int code) { (void)code; }

void bind_link_tables() {}

}  // namespace korvan
