// Reading numbers and token values. A bad word is reported without raising the abort flag; on
// an interactive window the user is shown the rest of the line and asked again, elsewhere the
// read fails. A word too long for its buffer is always a bad word.
#include <cstdlib>
#include <cstring>

#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/number.h"
#include "tessel/machine/stack_entries.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/typed_input.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

// Room for the first 67 characters of an escaped word.
constexpr std::size_t kQuotedRoom = 75;

struct TypedInputState {
  char pending_echo[256] = {};  // nothing in the library fills it
};

constinit TypedInputState input;

TypedInputState& input_state() { return input; }

// End of input: the pending echo goes out and is forgotten.
void flush_pending_echo() {
  TypedInputState& st = input_state();
  if (st.pending_echo[0] != '\0') {
    lfile_write(lfile_builtin(BuiltinLfile::pgmout), st.pending_echo, true);
    st.pending_echo[0] = '\0';
  }
}

bool interactive(int lfile) {
  return lfile_has_file(lfile, "cmdwin", true, true) != 0 ||
         lfile_has_file(lfile, "pgmwin", true, true) != 0;
}

// Shows the rest of the line from the bad word on and drops the line. A word ended by a blank
// has consumed that blank too.
void reprompt(int lfile, const Word& word, int end) {
  TextBuffer* line = lfile_line(lfile);
  if (line != nullptr) {
    const std::int32_t length = textbuf_length(line);
    if (length > 0) textbuf_set_length(line, length - 1);
    std::int32_t start = textbuf_move_cursor(line, 0) - static_cast<std::int32_t>(word.length) -
                         (end == ' ' ? 1 : 0);
    if (start < 0) start = 0;
    const std::int32_t n = textbuf_length(line) - start;
    char rest[256] = {};
    if (n > 0) textbuf_substring(line, start, rest, n < 255 ? n : 255);
    lfile_printf(lfile, true, "Error in <%s>, re-enter:\n", rest);
  }
  lfile_clear_line(lfile);
}

void consume_newline(int lfile, int end) {
  if (end == '\n') return;
  const int c = lfile_getc(lfile);
  if (c != '\n' && c != -1 && c != 0) lfile_ungetc(lfile);
}

const char* quoted(const Word& word, char* buffer) {
  escape_for_message(word.text, buffer, kQuotedRoom);
  return buffer;
}

// A value of field 0 of s (a byte, an int16 or a double in out), or false.
bool token_value(Stream s, const Word& word, std::uint8_t* out) {
  if (word.overlong) return false;
  const FieldDescriptor& d = stream_descriptor(s).fields[0];
  const bool gap = d.gap_allowed != 0 && std::strcmp(word.text, "GAP") == 0;
  switch (d.type) {
    case FieldType::int16:
      if (!gap && is_integer_text(word.text) == 0) return false;
      write_i16(out,
                gap ? kGapInt : static_cast<std::int16_t>(std::strtol(word.text, nullptr, 10)));
      return true;
    case FieldType::real:
      if (!gap && is_float_text(word.text) == 0) return false;
      write_f64(out, gap ? kGapReal : std::strtod(word.text, nullptr));
      return true;
    default:
      for (int i = 0; i < d.value_count; ++i) {
        if (std::strcmp(d.value_names[i], word.text) != 0) continue;
        if (d.type == FieldType::enum16) {
          write_i16(out, static_cast<std::int16_t>(i));
        } else {
          out[0] = static_cast<std::uint8_t>(i);
        }
        return true;
      }
      return false;
  }
}

// Stores a number word into ref; false for a bad word (reported).
bool store_number(int lfile, const TypedRef& ref, const Word& word) {
  char shown[kQuotedRoom];
  const bool gap = ref.gap_allowed != 0 && !word.overlong && std::strcmp(word.text, "GAP") == 0;
  if (ref.type == type_code(ValueType::integer)) {
    if (!gap && (word.overlong || is_integer_text(word.text) == 0)) {
      teslio_report(lfile, "TESLIO", "\"%s\" is not an integer", quoted(word, shown));
      return false;
    }
    write_i16(ref.value,
              gap ? kGapInt : static_cast<std::int16_t>(std::strtol(word.text, nullptr, 10)));
  } else if (ref.type == type_code(ValueType::real)) {
    if (!gap && (word.overlong || is_float_text(word.text) == 0)) {
      teslio_report(lfile, "TESLIO", "\"%s\" is not a float", quoted(word, shown));
      return false;
    }
    write_f64(ref.value, gap ? kGapReal : std::strtod(word.text, nullptr));
  }
  return true;
}

}  // namespace

// At the end of input the read fails, interactive or not: asking again could only meet the same
// end.
int read_number(int lfile, const TypedRef& ref) {
  for (;;) {
    Word word;
    const int end = read_plain_word(lfile, word);
    if (end == 0) {
      flush_pending_echo();
      return 1;
    }
    if (!store_number(lfile, ref, word)) {
      if (!interactive(lfile)) return 1;
      reprompt(lfile, word, end);
      continue;
    }
    consume_newline(lfile, end);
    return 0;
  }
}

int read_token_value(int lfile, TokenVar* var) {
  const Stream s = var->stream();
  for (;;) {
    Word word;
    const int end = read_word(s, lfile, word);
    if (end == 0 || pump_messages() != 0) {
      flush_pending_echo();
      return 1;
    }
    if (end == '\n' && word.length == 0) continue;
    alignas(8) std::uint8_t value[8] = {};
    if (!token_value(s, word, value)) {
      char shown[kQuotedRoom];
      teslio_report(lfile, "TESLIO", "\"%s\" is not a token name in stream \"%s\"",
                    quoted(word, shown), stream_name(s));
      if (!interactive(lfile)) return 1;
      reprompt(lfile, word, end);
      continue;
    }
    set_token_value(s, var->data, value);
    var->selector = -1;
    consume_newline(lfile, end);
    return 0;
  }
}

int read_token_values(int lfile, Stream s) {
  push_barrier();
  StackEntry* barrier = get_cut_barrier();
  const std::int16_t type = static_cast<std::int16_t>(stream_value_type(s));
  bool flushed = false;
  for (;;) {
    Word word;
    const int end = read_word(s, lfile, word);
    if (end == 0 || flushed) {
      flush_pending_echo();
      return 1;
    }
    if (end == '\n' && word.length == 0 && !word.overlong) return 0;
    alignas(8) std::uint8_t value[8] = {};
    if (!token_value(s, word, value)) {
      char shown[kQuotedRoom];
      teslio_report(lfile, "TESLIO", "\"%s\" is not a token name", quoted(word, shown));
      if (!interactive(lfile)) return 1;
      set_stack_top(barrier);
      reprompt(lfile, word, end);
      continue;
    }
    push_undo(nullptr, type, value_size(type), value);
    flushed = pump_messages() != 0;
  }
}

}  // namespace korvan
