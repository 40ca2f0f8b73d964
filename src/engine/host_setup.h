// Joining the logical files to the host link, and the rule built-ins around it.
//
// The first set-up binds cmdout and pgmout to message boxes when a file named "debug" lies in
// the current directory (else to the null file), makes the link, binds wordsin to its input
// channel and sprout to its output channel, and opens both. Every set-up (start and restart)
// then makes inp and inton_phr nonseq streams and switches spine mode on, which needs an empty
// tessel. Errors are reported under "TOKBI".
#pragma once

namespace korvan {

// 0 on success, 1 on failure (after a report).
int setup_host_link();
// Frees the link, if any, and forgets it. Returns 0 (a rule built-in).
int free_host_link();
// 1 when "debug" in the current directory can be opened for reading.
int debug_file_exists();
// Runs the waiting messages between pipeline stages; always holds (0).
int yield_messages();

}  // namespace korvan
