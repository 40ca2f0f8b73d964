// The dictionary file: the input is the content of korvan16.lxd, which the engine loads at its
// start. A file it accepts is then used: a text that reaches the word sets and translation
// dictionaries is read and transcribed.
#include <cstddef>
#include <cstdint>

#include "engine_host.h"
#include "korvan16.h"

namespace {

// Function words, contractions, abbreviations, numbers, names, prefixes, compounds, spelling.
constexpr const char* kText =
    "`esp0 `espr1 Dr. Smith's 23 cats weren't at the U.N. on Mon., said McGraw at 4:30 p.m.; "
    "the paramedic's anglophone neighbours foresee everything o'clock. Isn't it 1,250th? "
    "The IBM PC costs $3.50, or 7%. Mrs. O'Neill read 'matadors' and formaldehyde at St. Paul's "
    "bookstore-cafe. [hEl'o] XYZ 1999 3rd Feb. 12 Ave.";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  korvan::fuzz::enter_engine_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvan::fuzz::reset_engine_for_input();
  korvan::fuzz::write_file("korvan16.lxd", data, size);
  if (KORVANSTART() == 0) {
    KORVANPROCESSREMAINING(kText);
    korvan::fuzz::drain_phonemes();
  }
  KORVANEND();
  return 0;
}
