/*
 * Keeps a blank after the last word of a line, judging by the characters just before the cursor.
 */
#include "tessel/io/physical_file.h"

namespace korvan {

int ensure_trailing_blank(TextBuffer* line) {
  if (textbuf_char_at(line, line->cursor - 1) == ' ') return 1;
  return textbuf_put_char(line, ' ', false);
}

// Returns 1 when a newline was reached, which ends disk_read_line's loop.
int line_end_blank(TextBuffer* line) {
  if (textbuf_char_at(line, line->cursor - 1) != '\n') return 0;
  if (textbuf_char_at(line, line->cursor - 2) == ' ') return 1;
  // "word\n" becomes "word \n".
  textbuf_move_cursor(line, -1);
  if (textbuf_put_char(line, ' ', false) == 0) return 1;
  textbuf_put_char(line, '\n', false);
  return 1;
}

}  // namespace korvan
