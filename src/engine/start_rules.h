// The rule program's entry procedures, which the exported functions call: the start (run by
// KORVANSTART and every KORVANRESTART), the end, the per-utterance reset and the thin
// procedures behind the processing calls. All return 0 (kDone) or 90 (kFailed); a reported
// error unwinds them through the abort flag.
#pragma once

namespace korvan {

int start_rules();
int open_host_channels();
int init_sentence();
int voice_presets();
int end_rules();
int close_host_channels();

// Run the sentence driver with the finish flag 0 or 1; they fail only when aborted.
int process_sentences();
int process_remaining();
// Empty procedures: they do nothing and succeed.
int process_one_sentence();
int input_char_count(int* count);

}  // namespace korvan
