// The host link: the two channels between the exported functions and the rule program.
//
// The input channel holds the host's text; the logical file wordsin reads it line by line from
// its front. The output channel is a queue: what the rule program writes to sprout is added at
// its end, and the host takes characters from its front with KORVANREADPHONEMES. Two physical
// file kinds make the channels look like files; their data slot is the link.
//
// Results: 1 success, 0 failure, as the logical-file layer expects; nothing here reports. Engine
// thread only (the host reaches the channels through the exports, never directly).
#pragma once

#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"

namespace korvan {

struct HostLink {
  TextBuffer* input;   // owned
  TextBuffer* output;  // owned
};

// A link with two empty channels; null when memory fails (nothing is left allocated).
HostLink* link_create();
void link_free(HostLink* link);

// Replaces the input channel's text by text (a null text keeps it), cursor at 0. 1, or 0 when
// memory fails.
int link_put_input(HostLink* link, const char* text);

// Moves min(max, available) characters from the front of the output channel into buffer, ends
// them with a NUL and stores their number in *count. A negative max takes nothing and writes
// nothing into buffer; a null buffer or count takes nothing. 0 without a link or channel.
int link_take_output(HostLink* link, char* buffer, int max, int* count);

// The kind of the physical files "KBIinput" (wordsin) and "KBIoutput" (sprout).
extern const PhysicalFileKind link_file_kind;

}  // namespace korvan
