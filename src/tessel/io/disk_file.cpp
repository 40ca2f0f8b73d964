// The disk file kind: a file of the current directory, read line by line.
//
// A line is read in pieces of at most 63 characters, so a long line is assembled from several
// reads, and every line that ends with a newline gets a blank before it. The last line of a file
// that lacks a newline is delivered as it stands; one more read then yields an empty line and
// leaves the stream at its end.
#include <cstdio>

#include "tessel/io/message_pump.h"
#include "tessel/io/physical_file.h"

namespace korvan {
namespace {

constexpr int kPieceBytes = 64;

std::FILE* stream(const PhysicalFileKind* self) { return static_cast<std::FILE*>(self->data); }

int disk_open(PhysicalFileKind* self, FileMode mode) {
  if (stream(self) != nullptr) return 1;
  const char* mode_text = nullptr;
  switch (mode) {
    case FileMode::read:
      mode_text = "r";
      break;
    case FileMode::write:
      mode_text = "w";
      break;
    case FileMode::append:
      mode_text = "a";
      break;
  }
  if (mode_text == nullptr || self->name == nullptr) return 0;
  self->data = std::fopen(self->name, mode_text);
  return self->data != nullptr ? 1 : 0;
}

int disk_read_line(PhysicalFileKind* self, TextBuffer* line, const char* /*prompt*/) {
  std::FILE* file = stream(self);
  if (file == nullptr || std::feof(file)) return 0;
  char piece[kPieceBytes];
  while (!std::feof(file)) {
    if (std::fgets(piece, kPieceBytes, file) == nullptr) {
      if (!std::feof(file)) return 0;
      break;
    }
    if (textbuf_put_string(line, piece, false) == 0) return 0;
    if (line_end_blank(line)) break;
  }
  return 1;
}

int disk_write(PhysicalFileKind* self, const char* text, bool flush) {
  std::FILE* file = stream(self);
  if (file == nullptr || text == nullptr) return 0;
  if (std::fputs(text, file) < 0) return 0;
  if (flush && std::fflush(file) != 0) return 0;
  return 1;
}

int disk_at_end(PhysicalFileKind* self) {
  // A stop request ends the reading of a file.
  if (pump_messages() != 0) {
    set_flush_flag(0);
    return 1;
  }
  std::FILE* file = stream(self);
  return (file == nullptr || std::feof(file)) ? 1 : 0;
}

int disk_close(PhysicalFileKind* self) {
  std::FILE* file = stream(self);
  if (file == nullptr) return 1;
  self->data = nullptr;
  return std::fclose(file) == 0 ? 1 : 0;
}

}  // namespace

const PhysicalFileKind disk_file_kind = {"",         nullptr,     disk_open, disk_read_line,
                                         disk_write, disk_at_end, disk_close};

}  // namespace korvan
