// The message-box file kind: collects what is written and shows every completed line (or lines,
// when one write ends several) in one message box captioned with the physical file's name.

#include "platform/message_box.h"
#include "tessel/io/physical_file.h"

namespace korvan {
namespace {

TextBuffer* collected(const PhysicalFileKind* self) { return static_cast<TextBuffer*>(self->data); }

int msgbox_open(PhysicalFileKind* self, FileMode /*mode*/) {
  // A reopened file starts empty; its old buffer is reused rather than lost.
  if (collected(self) != nullptr) {
    textbuf_clear(collected(self));
    return 1;
  }
  self->data = textbuf_create(0);
  return self->data != nullptr ? 1 : 0;
}

int msgbox_read_line(PhysicalFileKind* self, TextBuffer* line, const char* /*prompt*/) {
  if (collected(self) == nullptr) return 0;
  return textbuf_put_char(line, '\n', false);
}

int msgbox_write(PhysicalFileKind* self, const char* text, bool /*flush*/) {
  TextBuffer* box = collected(self);
  if (box == nullptr || text == nullptr) return 0;
  textbuf_set_cursor(box, -1);
  if (textbuf_put_string(box, text, false) == 0) return 0;
  if (textbuf_char_at(box, box->length - 1) != '\n') return 1;
  textbuf_move_cursor(box, -1);
  textbuf_delete(box, 1);
  platform::message_box(textbuf_data(box), self->name, platform::MessageBoxButtons::ok);
  textbuf_clear(box);
  return 1;
}

int msgbox_at_end(PhysicalFileKind* self) { return collected(self) == nullptr ? 1 : 0; }

// A line still unfinished when the file closes is shown rather than lost.
int msgbox_close(PhysicalFileKind* self) {
  TextBuffer* box = collected(self);
  if (box == nullptr) return 1;
  if (box->length > 0) {
    platform::message_box(textbuf_data(box), self->name, platform::MessageBoxButtons::ok);
  }
  self->data = textbuf_free(box);
  return 1;
}

}  // namespace

const PhysicalFileKind msgbox_file_kind = {
    "", nullptr, msgbox_open, msgbox_read_line, msgbox_write, msgbox_at_end, msgbox_close};

}  // namespace korvan
