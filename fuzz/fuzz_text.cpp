// Text with inline commands and bracketed transcriptions, spoken through the exported calls.
//
// The first byte chooses what is made: bit 2 speech (without it the text is only transcribed,
// which is many times faster, so most inputs leave the synthesizer out), bit 0 a sound file in
// place of the silent device, bit 1 the transcription too. The rest, up to a NUL, is the host's
// text. Each input meets a freshly started engine.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine_host.h"
#include "korvan16.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  korvan::fuzz::enter_engine_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  korvan::fuzz::reset_engine_for_input();
  if (KORVANSTART() != 0) __builtin_trap();  // the dictionary file is there: a start succeeds
  std::string text;
  if ((data[0] & 4) == 0) text += "`esp0 ";
  if ((data[0] & 1) != 0) text += "`ef1 ";
  if ((data[0] & 2) != 0) text += "`espr1 ";
  text += korvan::fuzz::host_text(data + 1, size - 1);
  KORVANPROCESSSENTENCES(text.c_str());
  KORVANPROCESSREMAINING(nullptr);
  korvan::fuzz::drain_phonemes();
  KORVANCLOSE();
  KORVANEND();
  return 0;
}
