// What the engine's fuzz targets share: a private working directory holding the dictionary
// file, a silent audio output, and a way back to the state before the first KORVANSTART, so
// that every input meets the engine as a freshly loaded library would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvan::fuzz {

// Enters the working directory (made on the first call) and plays on the silent output.
void enter_engine_dir();

// Puts the engine, the run time, the dictionaries and the synthesizer back to their state
// before the first start; removes every file the last input made in the working directory.
void reset_engine_for_input();

// Writes bytes to name in the working directory.
void write_file(const char* name, const std::uint8_t* data, std::size_t size);

// The input as a host text: the bytes up to the first NUL.
std::string host_text(const std::uint8_t* data, std::size_t size);

// Takes the whole transcription waiting in the output channel, as a host does after a call.
void drain_phonemes();

}  // namespace korvan::fuzz
