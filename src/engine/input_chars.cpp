/*
 * Turns the host's bytes into inp values through a table built at compile time from kInpNames, and
 * leaves each result in input_char for the reading loop.
 */
#include "engine/input_chars.h"

#include <array>
#include <cstdio>

#include "engine/engine_vars.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

constexpr std::array<std::uint8_t, 256> make_char_table() {
  std::array<std::uint8_t, 256> table{};
  for (int v = kInpCharCount - 1; v >= 1; --v) {  // downwards, so that the first name wins
    const char* name = kInpNames[v];
    // Were values 3 and 7 both named "x", 7 would be stored first and 3 would then replace it.
    // Bytes without a one-character name keep 0.
    if (name[0] != '\0' && name[1] == '\0') table[static_cast<unsigned char>(name[0])] = v;
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kCharTable = make_char_table();
static_assert(kCharTable[' '] == static_cast<std::uint8_t>(InpChar::space));
static_assert(kCharTable['`'] == static_cast<std::uint8_t>(InpChar::backquote));

int wordsin() { return lfile_find("wordsin"); }

bool report_foreign(int c) {
  char shown[16];
  if (c >= 0x20 && c < 0x7F) {
    shown[0] = static_cast<char>(c);
    shown[1] = '\0';
  } else {
    // Byte 0xE9, for example, is shown as \xE9.
    std::snprintf(shown, sizeof shown, "\\x%02X", c);
  }
  report_error("TESLIO", "\"%s\" is not a token name in stream \"inp\"", shown);
  return false;
}

}  // namespace

std::uint8_t inp_value_of(unsigned char c) { return kCharTable[c]; }

bool read_input_char() {
  const int lfile = wordsin();
  if (lfile == kNoLfile || flush_flag() != 0) return false;
  int c = lfile_getc(lfile);
  while (c == '\n') c = lfile_getc(lfile);
  // Tested before the cast, which would turn -1 into 255, an ordinary table index. input_char
  // keeps its old value here.
  if (c < 0) return false;
  const std::uint8_t v = inp_value_of(static_cast<unsigned char>(c));
  if (v == 0) return report_foreign(c);
  set_token_value(Stream::inp, engine_vars().input_char.record(), &v);
  return true;
}

}  // namespace korvan
