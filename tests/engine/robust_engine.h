// The engine as a host drives it, for tests of what bad input, restarts and aborts leave behind.
// There is one engine in a process: the test program starts it once, before the first test, in
// a scratch folder holding the dictionary file the build compiled, where the engine also writes
// its sound files; it ends it after the last.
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

// A voice, a speed and numbers read, so that whatever an earlier text changed would be heard.
inline constexpr const char* kPlain =
    "The quick brown fox, aged 42, jumped over 3 lazy dogs. Was it `v4 late? `vs70 It was.";

// Speaks text with the transcription on and the sound written to files; the files are removed.
Speech speak(const std::string& text);

// What a new engine made of kPlain as the host's first call (in a child process, before the
// engine of the tests started).
const Speech& fresh_plain();

// Runs fn; when it has not returned within seconds, the process ends with a message naming what.
void within(int seconds, const std::string& what, const std::function<void()>& fn);

// The bytes the process holds on its heap now.
long heap_in_use();

}  // namespace korvan::robust
