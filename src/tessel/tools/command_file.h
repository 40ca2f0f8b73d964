// The tessel as a command script: run against any tessel, the script clears it and rebuilds the
// current one stream by stream, projecting every mark shared between streams into them, and then
// sets the global pointer variables that hold the tessel's ends.
//
// Each stream s is written through a script variable ^_s, its write position. For a stream phone
// holding k and a, with a global pointer variable v at the mark between them, the script holds
//   tessel insert [%phone 'k' !v 'a' !^_phone ] ^_phone...
// Streams are written from the last to the first; when a mark that other streams share is
// reached, those streams are written up to it first, and the mark is projected into them.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// Writes the script to the logical file. 1, or 0 (before writing anything) when the tessel's
// memory has not been set up or the table of write positions cannot be had.
int write_command_file(int lfile);

// The steps of the script, on the logical file of the running write_command_file. d is the
// stream whose write position the written content ends at (-1: none).
void cmd_write_upto(Stream s, SyncMark* target, int d);
void cmd_write_run(Stream s, SyncMark* from, SyncMark* to, int d);
void cmd_begin_insert(Stream s);
void cmd_end_insert(Stream s);

}  // namespace korvan
