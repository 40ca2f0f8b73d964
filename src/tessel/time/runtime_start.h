// Start-up of the run-time library, in a fixed order: error reporting first (so that every later
// step can report), then the logical files with their safe defaults, then the tessel's memory,
// the tessel itself and the dictionaries.
//
// After start-up the diagnostic lfiles cmdout and pgmout write to a null file (the host link
// adds the engine's own files to them), and reading cmdin gives empty lines forever. The other
// lfiles have nothing assigned: opening one binds it to a disk file of its own name in the
// current directory.
#pragma once

namespace korvan {

// Loads the compiled dictionaries; 1 on success, 0 after a report. The engine hands it in, so
// that the run time does not depend on the dictionaries.
using DictionaryLoader = int (*)();

// The engine's logical files, in index order after the six built-in ones.
inline constexpr const char* kEngineLfiles[] = {"wordsin", "cmdfile", "sprout",
                                                "varin",   "varout",  "execfile"};
inline constexpr int kEngineLfileCount = 12;

// Brings the run time up. The arguments are accepted and not used; a null loader loads nothing.
// 1 on success; 0 after a failure reported under "Initialization" (what was set up stays).
int init_runtime(int argc, const char* const* argv, DictionaryLoader load_dictionaries);

// Called when the engine ends; nothing is undone.
void runtime_end_hook(int code);

// Walks the link tables that a rule program may provide; this one provides none.
void bind_link_tables();

}  // namespace korvan
