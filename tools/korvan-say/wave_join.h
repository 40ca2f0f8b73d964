// One WAVE file from the numbered sound files the engine writes, one per sentence.
#pragma once

#include <string>

namespace say {

// Joins tessel1.wav, tessel2.wav, ... of the current directory (all in one format) into
// `target`, written under a temporary name beside it and renamed only when complete, so that
// an existing file stays as it was on failure. A target that is no regular file (a device, a
// pipe) is refused. With no sound file, target holds no samples.
// Returns an empty string, or what went wrong.
std::string join_sound_files(const std::string& target);

}  // namespace say
