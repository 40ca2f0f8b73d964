/*
 * Delivers the text of an open lfile by line or by character, treating its assigned inputs as one
 * stream. lfile_getc takes characters from the lfile's line buffer and calls lfile_read_line when
 * the cursor reaches the end. That call refills the buffer from the current input, moves along the
 * input list as files end, and passes the line to lfile_write as an echo.
 */
#include "tessel/io/lfile_table.h"

namespace korvan {
namespace {

int check_readable(const LogicalFile& lfile) {
  if (lfile.state != LfileStatus::input) {
    return lfile_report("LOGIO", "Logical file %s is not open for input", lfile.name);
  }
  if (lfile.inputs == nullptr) {
    return lfile_report("LOGIO", "No input files are assigned to logical file %s", lfile.name);
  }
  if (lfile.current == nullptr) {
    return lfile_report("LOGIO", "No input file is open for logical file %s", lfile.name);
  }
  return 1;
}

// Reads from the current input, moving on to the next one at each end. 1 with a non-empty line.
int read_through_inputs(LogicalFile& lfile, const char* prompt) {
  // The caller has cleared the line, so after a change of input its length is still 0 and the loop
  // goes round to read from the new file.
  do {
    InputFile* input = lfile.current;
    if (input->kind.at_end(&input->kind) != 0) {
      // The last input stays current and is not closed, so lfile_at_end can still ask it.
      if (input->next == nullptr) return 0;
      input->kind.close(&input->kind);
      lfile.current = input->next;
      if (lfile.current->kind.open(&lfile.current->kind, FileMode::read) == 0) return 0;
    } else if (input->kind.read_line(&input->kind, lfile.line, prompt) == 0) {
      return 0;
    }
  } while (textbuf_length(lfile.line) == 0);
  return 1;
}

}  // namespace

int lfile_read_line(int index, const char* prompt) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || check_readable(*lfile) == 0) return 0;
  textbuf_clear(lfile->line);
  if (read_through_inputs(*lfile, prompt) == 0) return 0;
  if (lfile_write(index, textbuf_data(lfile->line), true) == 0) {
    return lfile_report("LOGIO", "Can't echo input to file %s", lfile->name);
  }
  return 1;
}

int lfile_getc(int index) {
  TextBuffer* line = lfile_line(index);
  if (line == nullptr) return -1;
  if (textbuf_at_end(line)) {
    if (lfile_read_line(index, "") != 1) return -1;
    textbuf_set_cursor(line, 0);
  }
  // Going through unsigned char keeps byte 255 apart from the -1 that means no character.
  return static_cast<unsigned char>(textbuf_next_char(line, true));
}

int lfile_ungetc(int index) {
  TextBuffer* line = lfile_line(index);
  // Stepping back works only within the present line; once a new line is read, the previous one is
  // out of reach.
  if (line == nullptr || line->cursor == 0) return 0;
  textbuf_move_cursor(line, -1);
  return 1;
}

int lfile_at_end(int index) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || lfile->state != LfileStatus::input) return 0;
  if (lfile->current == nullptr) return 1;
  return lfile->current->kind.at_end(&lfile->current->kind);
}

void lfile_clear_line(int index) {
  if (TextBuffer* line = lfile_line(index)) textbuf_clear(line);
}

TextBuffer* lfile_line(int index) {
  LogicalFile* lfile = lfile_entry(index);
  return lfile != nullptr ? lfile->line : nullptr;
}

}  // namespace korvan
