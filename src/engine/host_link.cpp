/*
 * Makes two text buffers look like files to the rule program and like a mailbox to the host. Host
 * text replaces the input buffer and is consumed line by line from its front; written output
 * gathers at the end of the other buffer until the host takes it from the front. Reads and writes
 * place the cursor themselves, because an earlier operation may have left it elsewhere.
 */
#include "engine/host_link.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace korvan {
namespace {

HostLink* link_of(const PhysicalFileKind* self) { return static_cast<HostLink*>(self->data); }

int linkfile_open(PhysicalFileKind* self, FileMode mode) {
  HostLink* link = link_of(self);
  if (link == nullptr) return 0;
  // Opening empties the channel, so text stored before the open is lost.
  textbuf_clear(mode == FileMode::read ? link->input : link->output);
  return 1;
}

// One line from the front of the input channel, ending in a blank and a newline.
int linkfile_read_line(PhysicalFileKind* self, TextBuffer* line, const char* /*prompt*/) {
  HostLink* link = link_of(self);
  if (link == nullptr || textbuf_length(link->input) == 0) return 0;
  const char* text = textbuf_data(link->input);
  const char* newline = std::strchr(text, '\n');
  // With ab, a newline and cd stored, n is 2 and three characters go, leaving cd; the next read
  // finds no newline, so n is 2 again and two go.
  const std::int32_t n =
      newline != nullptr ? static_cast<std::int32_t>(newline - text) : textbuf_length(link->input);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!textbuf_put_char(line, text[i], false)) return 0;
  }
  if (!ensure_trailing_blank(line) || !textbuf_put_char(line, '\n', false)) return 0;
  textbuf_set_cursor(link->input, 0);
  textbuf_delete(link->input, newline != nullptr ? n + 1 : n);
  return 1;
}

int linkfile_write(PhysicalFileKind* self, const char* text, bool /*flush*/) {
  if (text == nullptr || text[0] == '\0') return 1;
  HostLink* link = link_of(self);
  if (link == nullptr) return 0;
  // link_take_output leaves the cursor at 0, so without this new text would go in front of older
  // text.
  textbuf_set_cursor(link->output, -1);
  return textbuf_put_string(link->output, text, true);
}

int linkfile_at_end(PhysicalFileKind* self) {
  HostLink* link = link_of(self);
  return link != nullptr && textbuf_length(link->input) > 0 ? 0 : 1;
}

int linkfile_close(PhysicalFileKind* /*self*/) { return 1; }

}  // namespace

const PhysicalFileKind link_file_kind = {
    nullptr,        nullptr,         linkfile_open, linkfile_read_line,
    linkfile_write, linkfile_at_end, linkfile_close};

HostLink* link_create() {
  auto* link = new (std::nothrow) HostLink{textbuf_create(0), textbuf_create(0)};
  if (link == nullptr) return nullptr;
  if (link->input == nullptr || link->output == nullptr) {
    link_free(link);
    return nullptr;
  }
  return link;
}

void link_free(HostLink* link) {
  if (link == nullptr) return;
  textbuf_free(link->input);
  textbuf_free(link->output);
  delete link;
}

int link_put_input(HostLink* link, const char* text) {
  if (text == nullptr) return 1;
  if (link == nullptr) return 0;
  // The old text is gone even if storing the new one fails.
  textbuf_clear(link->input);
  if (!textbuf_put_string(link->input, text, true)) return 0;
  textbuf_set_cursor(link->input, 0);
  return 1;
}

int link_take_output(HostLink* link, char* buffer, int max, int* count) {
  if (link == nullptr || link->output == nullptr) return 0;
  if (buffer == nullptr || count == nullptr || max < 0) {
    if (count != nullptr) *count = 0;
    return 1;
  }
  // With abcdef waiting and max 4, the host gets abcd and count 4, and ef stays; the NUL lands at
  // buffer[4], so buffer needs max + 1 bytes.
  const std::int32_t n = std::min<std::int32_t>(textbuf_length(link->output), max);
  std::memcpy(buffer, textbuf_data(link->output), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  *count = n;
  textbuf_set_cursor(link->output, 0);
  textbuf_delete(link->output, n);
  return 1;
}

}  // namespace korvan
