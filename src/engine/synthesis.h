// The synthesis drive: the synthesizer's settings from a voice, the render of one range of the
// tessel, the removal of what streaming has rendered, and the render of a whole sentence in
// batch mode. Rule procedures: kDone, or kFailed when the synthesizer failed.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"

namespace korvan {

// The synth_* variables of engine_vars() from the klatt record k.
int set_synth_settings(const std::uint8_t* k);
// Hands the synthesizer the settings and the announced duration of the sentence
// (synth_duration, synth_start) with the empty range tessel_start..tessel_start: the output
// opens and learns how much speech is to come; no frame is rendered. 0, or 1 when it failed.
int announce_to_synthesizer();
// Renders from..to to output file (0: the device) with the voice in force at from; in streaming
// mode the rendered words are then deleted, unless keep_synthesized is 1.
int run_synthesizer(int file, SyncMark* from, SyncMark* to, double total, double so_far);
// Deletes the words before word_right and every parameter track up to synth_range_right, keeping
// each track's last target.
int delete_synthesized();
int delete_stream_part(SyncMark* p);
// Batch mode: the whole sentence, from the first voice token to the last.
int synthesize_chunks(int file, double so_far);

}  // namespace korvan
