// Typed input from logical files, and value printing.
//
// Input is cut into words: spaces separate words; each stream has its quote characters ('|' for
// inp, an apostrophe for the others) for words with spaces in them; a backslash escapes the next
// character (octal, \x hex, or C's letters); in a single-character stream every character is a
// word of its own, a blank only where the blank is a value of the stream (inp) and a separator
// elsewhere. A word becomes a value of a field: a value name, an integer, a float or
// "GAP". On an interactive window (input from "cmdwin" or "pgmwin") a bad word prints
// "Error in <...>, re-enter:" with the rest of the line and the value is read from a new line;
// elsewhere it makes the read fail. The error tag is "TESLIO".
//
// Word buffers hold kWordBufferSize characters with the NUL: a longer word is read to its end,
// kept cut, and rejected as a bad value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/typed_ref.h"
#include "tessel/machine/variables.h"

namespace korvan {

inline constexpr std::size_t kWordBufferSize = 40;

// A word read from a logical file.
struct Word {
  char text[kWordBufferSize] = {};
  std::size_t length = 0;  // characters kept in text
  bool overlong = false;   // the word had more characters than fit; they were dropped
};

// Reads a word of stream s. Returns the character that ended it (or its last character), or 0
// at the end of input or after a quoting error.
int read_word(Stream s, int lfile, Word& word);
// The byte denoted by the characters after a backslash.
int read_escape(int lfile);
// A word up to a space or newline, without quotes or escapes.
int read_plain_word(int lfile, Word& word);

int is_integer_text(const char* text);
int is_float_text(const char* text);

// Reads a number into an int or double reference. 0 stored, 1 at the end or after an error.
int read_number(int lfile, const TypedRef& ref);
// Reads one value of its stream into a token variable. 0 set, 1 otherwise.
int read_token_value(int lfile, TokenVar* var);
// Reads a line of values of s and leaves them on the tessel stack above a barrier entry, one
// undo-record entry each, for the inserts of edits.h. 0 when a line was read, 1 otherwise.
int read_token_values(int lfile, Stream s);

// Writes "Error: TAG: " and the message to cmdout when the input is cmdin, else to pgmout;
// no line end, and no error callback, so reading can go on. Returns 0.
int teslio_report(int input_lfile, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The text of field f of a token record ("GAP", the value name, "---" for "undefined").
void format_field(const std::uint8_t* data, Stream s, int f, char* buffer, std::size_t size);
// Writes field f of every token of s from `from` up to `to` (or ^right), each followed by sep.
void print_field_values(int lfile, SyncMark* from, SyncMark* to, Stream s, int f, const char* sep);
// Copies text into buffer with control characters written as '\n' or '\x 1'.
void escape_for_message(const char* text, char* buffer, std::size_t room);

// The cell named by a compiled variable reference (high, low): bit 15 set selects the global
// variable-pointer table, else the procedure's (the current one when null). Compiled procedures
// fill no such tables, so the result is null.
VarCell* var_cell(std::uint8_t high, std::uint8_t low, const void* procedure);

}  // namespace korvan
