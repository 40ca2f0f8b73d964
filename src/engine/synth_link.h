// The engine's calls of the frame driver.
#pragma once

namespace korvan {

// Hands the synthesizer the settings and the announced duration of the sentence
// (synth_duration, synth_start) with the empty range tessel_start..tessel_start: the output
// opens and learns how much speech is to come; no frame is rendered. 0, or 1 when it failed.
int announce_to_synthesizer();

}  // namespace korvan
