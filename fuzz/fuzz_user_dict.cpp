// User dictionaries: the input is the content of maindict.txt, a NUL, the content of
// rootdict.txt, a NUL and a text to speak (a missing part leaves its file out). Without a text
// the engine reads the two files themselves, so that their keys are looked up. The engine
// starts on the files, speaks, then restarts, which reads both files again, and speaks once more.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine_host.h"
#include "korvan16.h"

namespace {

struct Parts {
  const std::uint8_t* at[3] = {};
  std::size_t size[3] = {};
  int count = 0;
};

Parts split(const std::uint8_t* data, std::size_t size) {
  Parts p;
  while (p.count < 3) {
    p.at[p.count] = data;
    const void* nul = p.count < 2 ? std::memchr(data, 0, size) : nullptr;
    const std::size_t n =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data)
                       : size;
    p.size[p.count++] = n;
    if (nul == nullptr) break;
    data += n + 1;
    size -= n + 1;
  }
  return p;
}

// The dictionaries' own lines as text: each key and translation becomes words to read.
std::string text_of_files(const Parts& p) {
  std::string text;
  for (int i = 0; i < p.count && i < 2; ++i) {
    for (std::size_t k = 0; k < p.size[i]; ++k) {
      const auto c = static_cast<char>(p.at[i][k]);
      text += c >= ' ' && c <= '~' ? c : ' ';
    }
    text += ". ";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  korvan::fuzz::enter_engine_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvan::fuzz::reset_engine_for_input();
  const Parts p = split(data, size);
  if (p.count > 0) korvan::fuzz::write_file("maindict.txt", p.at[0], p.size[0]);
  if (p.count > 1) korvan::fuzz::write_file("rootdict.txt", p.at[1], p.size[1]);
  const std::string text =
      "`esp0 `espr1 " +
      (p.count > 2 ? korvan::fuzz::host_text(p.at[2], p.size[2]) : text_of_files(p));
  KORVANSTART();
  for (int round = 0; round < 2; ++round) {
    KORVANPROCESSREMAINING(text.c_str());
    korvan::fuzz::drain_phonemes();
    KORVANRESTART();
  }
  KORVANEND();
  return 0;
}
