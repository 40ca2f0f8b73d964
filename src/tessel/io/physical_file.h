// Physical file kinds: what a logical file reads from and writes to.
//
// A kind is a record of five operations with a name slot and a data slot. Every physical file
// holds its own copy of its kind's record with both slots filled in, and every operation gets
// that copy as "self": the name is the file's name, the data the kind's private state (the open
// stream of a disk file, the TextBuffer of the text-buffer kind, the message-box kind's collected
// line, the host link of the link kinds).
//
// Operations report nothing: they return 0 and the logical-file layer reports.
#pragma once

#include "tessel/io/text_buffer.h"

namespace korvan {

enum class FileMode { read = 0, write = 1, append = 2 };

struct PhysicalFileKind {
  const char* name;
  void* data;
  // 1 when the file can be used in the mode.
  int (*open)(PhysicalFileKind* self, FileMode mode);
  // Appends one line, ending in a newline, to line; 1, or 0 on failure or when nothing can be
  // read. prompt may be null.
  int (*read_line)(PhysicalFileKind* self, TextBuffer* line, const char* prompt);
  // Writes text; with flush the text is pushed through at once. 1 on success.
  int (*write)(PhysicalFileKind* self, const char* text, bool flush);
  // 1 when no further line can be read.
  int (*at_end)(PhysicalFileKind* self);
  int (*close)(PhysicalFileKind* self);
};

// A file in the current directory; the data slot holds its std::FILE* while it is open.
extern const PhysicalFileKind disk_file_kind;
// Reads and writes the TextBuffer in the data slot.
extern const PhysicalFileKind textbuf_file_kind;
// Standard input and output.
extern const PhysicalFileKind console_file_kind;
// Drops what is written; reads empty lines for ever.
extern const PhysicalFileKind null_file_kind;
// Standard error; for output only (a logical file refuses it as an input).
extern const PhysicalFileKind stderr_file_kind;
// One message box (platform/message_box.h) per completed line, captioned with the file's name.
extern const PhysicalFileKind msgbox_file_kind;

// When the character before the line's cursor is not a blank, writes one there (an empty line
// becomes one blank).
int ensure_trailing_blank(TextBuffer* line);
// When the line ends with a newline (before the cursor), makes sure a blank stands before it and
// returns 1; otherwise returns 0 and leaves the line.
int line_end_blank(TextBuffer* line);

}  // namespace korvan
