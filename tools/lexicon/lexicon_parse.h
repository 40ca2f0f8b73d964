// Pieces of the lexicon files' syntax shared by the line reader and the entry reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon_source.h"

namespace korvan::lexicon {

// Where a piece of text comes from, for messages.
struct LineText {
  const std::string& file;
  int line;
};

// A reading position in one field of a line.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at == text.size(); }
  char peek() const { return done() ? '\0' : text[at]; }
  bool take(char c);
  void skip_blanks();
  // [A-Za-z_][A-Za-z0-9_]*, or "" when none starts here.
  std::string identifier();
  // An optionally signed decimal number that fits an int; false when none starts here.
  bool number(int* value);
};

// The key's input-character values, after backslash escapes.
std::optional<Refusal> parse_key(const LineText& at, std::string_view text, std::string* key);

// The entry and split counts after the key's TAB; labels named must be declared in file.
std::optional<Refusal> parse_entry(const LineText& at, std::string_view text,
                                   const SourceFile& file, SourceEntry* entry);

// The input character whose name is c (the first of two that share it), 0 for none.
std::uint8_t input_character_value(char c);

// c as a message shows it: 'c', or its code when it does not print.
std::string shown_char(char c);

}  // namespace korvan::lexicon
