// The engine as a host drives it, for tests of what bad input, restarts and aborts leave behind.
// Every test runs in its own process (one engine per process) and in a scratch folder holding
// the dictionary file the build compiled, where the engine also writes its sound files.
#pragma once

#include <functional>
#include <string>

namespace korvan::robust {

// What one processing call gave: its result and error code, the transcription, and the bytes of
// every sound file it wrote, in the order of their numbers.
struct Speech {
  int result = 0;
  int error = 0;
  std::string phonemes;
  std::string sound;
};

// Makes the scratch folder and enters it. Call before the engine starts.
void enter_scratch_folder();
void leave_scratch_folder();

// Speaks text with the transcription on and the sound written to files; the files are removed.
Speech speak(const std::string& text);

// Runs speak(text) on a new engine in a child process, as the host's first call.
Speech speak_fresh(const std::string& text);

// Runs fn; when it has not returned within seconds, the process ends with a message naming what.
void within(int seconds, const std::string& what, const std::function<void()>& fn);

// The bytes the process holds on its heap now.
long heap_in_use();

}  // namespace korvan::robust
