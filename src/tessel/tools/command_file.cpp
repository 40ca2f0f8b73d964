/*
 * Writes the whole tessel to a logical file as a script of commands that clears each stream and
 * then inserts its contents again. Each stream has a scratch pointer ^_name in the script, which
 * moves in step with its entry in the shared state. cmd_write_upto walks a stream and stops at
 * marks shared with other streams, calling itself to bring those up to the same mark, while
 * cmd_write_run turns the stretches between into inserts. write_command_file must run first, since
 * it sets the output file and sizes the state.
 */
#include "tessel/tools/command_file.h"

#include <cstring>
#include <new>
#include <vector>

#include "tessel/core/marks.h"
#include "tessel/io/logical_file.h"
#include "tessel/machine/typed_input.h"
#include "tessel/tools/named_pointers.h"

namespace korvan {
namespace {

// The output file, and for each stream the mark up to which its content has been written.
struct CommandFileState {
  int lfile = -1;
  // Indexed by index_of(stream); empty until write_command_file fills it.
  std::vector<SyncMark*> written_up_to;
};

constinit CommandFileState command_file;

void put(const char* text) { lfile_write(command_file.lfile, text, true); }

const char* name(Stream s) { return stream_name(s); }
const char* name(int s) { return stream_name(stream_at(s)); }

// "!name " for each named global pointer variable that holds m.
void write_pointer_markers(const SyncMark* m) {
  const TesselState& t = tessel_state();
  // Names on the two end marks are left to write_set_ends, which restores them with set commands.
  if (m == t.left || m == t.right) return;
  const int n = named_slot_count(PointerScope::global);
  for (int slot = 0; slot < n; ++slot) {
    const PointerVar* v = named_slot_pointer(PointerScope::global, slot);
    if (v != nullptr && v->mark == m) {
      lfile_printf(command_file.lfile, true, "!%s ", named_slot_name(PointerScope::global, slot));
    }
  }
}

void write_value(Stream s, const Token* t) {
  if (is_single_char_stream(s) != 0 && record_is_gap(s, token_data(t)) != 0) {
    put("'GAP' ");
    return;
  }
  char text[64];
  format_field(token_data(t), s, 0, text, sizeof text);
  const FieldType type = stream_value_type(s);
  if (type == FieldType::real) {
    // A whole number gets a fraction, so 3 is written as 3.0, while GAP stays as it is.
    const bool plain = std::strcmp(text, "GAP") != 0 && std::strchr(text, '.') == nullptr;
    lfile_printf(command_file.lfile, true, plain ? "%s.0 " : "%s ", text);
  } else if (type == FieldType::int16) {
    lfile_printf(command_file.lfile, true, "%s ", text);
  } else {
    lfile_printf(command_file.lfile, true, "'%s' ", text);
  }
}

SyncMark*& up_to(Stream s) { return command_file.written_up_to[index_of(s)]; }

void write_set_ends() {
  const TesselState& t = tessel_state();
  const int n = named_slot_count(PointerScope::global);
  for (int slot = 1; slot < n; ++slot) {
    const PointerVar* v = named_slot_pointer(PointerScope::global, slot);
    if (v == nullptr || (v->mark != t.left && v->mark != t.right)) continue;
    lfile_printf(command_file.lfile, true, "\nset %s = %s",
                 named_slot_name(PointerScope::global, slot),
                 v->mark == t.left ? "^left" : "^right");
  }
}

}  // namespace

void cmd_begin_insert(Stream s) {
  lfile_printf(command_file.lfile, true, "\ntessel insert [%s%s ", "%", name(s));
}

// Ends in an open range "^_name...", which cmd_write_run completes with another stream's pointer
// when d is not negative.
void cmd_end_insert(Stream s) {
  lfile_printf(command_file.lfile, true, "!^_%s ] ^_%s...", name(s), name(s));
}

// Tokens and single marks between them share one insert; two marks in a row close it, and the
// second gets an insert of its own. With d = -1, the run A x B C y D gives three: x with B's
// names, C's names alone, then y with D's names.
void cmd_write_run(Stream s, SyncMark* from, SyncMark* to, int d) {
  if (from == to) return;
  bool token_written = false;
  bool mark_seen = false;
  for (Link at = from; !at.is_null();) {
    if (const Token* t = at.token()) {
      if (!token_written) cmd_begin_insert(s);
      write_value(s, t);
      token_written = true;
      mark_seen = false;
      at = t->right;
      continue;
    }
    SyncMark* m = at.mark();
    if (mark_seen) {
      if (token_written) cmd_end_insert(s);
      token_written = false;
      cmd_begin_insert(s);
    }
    // With d >= 0, the names on the last mark were already written by the run of stream d that
    // reached it.
    if (m != from && (d < 0 || m != to)) write_pointer_markers(m);
    if (mark_seen) {
      cmd_end_insert(s);
    } else {
      mark_seen = true;
    }
    if (m == to) break;
    at = right_link(m, s);
  }
  if (token_written) cmd_end_insert(s);
  if (d < 0) return;
  lfile_printf(command_file.lfile, true, "^_%s", name(d));
  // The last insert held no token, so the pointer is set to the joining mark explicitly.
  if (!token_written) lfile_printf(command_file.lfile, true, "\nset ^_%s = ^_%s", name(s), name(d));
}

// A stream already written past a mark (only in a tessel whose streams disagree on the order)
// ends the walk at the stream's end instead of running off it.
void cmd_write_upto(Stream s, SyncMark* target, int d) {
  if (up_to(s) == target) return;
  for (SyncMark* m = next_sync(up_to(s), s); m != nullptr && m != target; m = next_sync(m, s)) {
    bool found = false;
    std::uint64_t others = m->defined & ~stream_bit(s);
    for (int p = 0; p < kStreamCount; ++p) {
      if ((others & stream_bit(stream_at(p))) == 0) continue;
      if (!found) {
        // This run and the project line must come before the nested calls, whose closing runs end
        // at this stream's pointer.
        cmd_write_run(s, up_to(s), m, -1);
        up_to(s) = m;
        put("\ntessel project ");
      }
      lfile_printf(command_file.lfile, true, "%s%s", found ? "," : "", name(p));
      found = true;
    }
    if (!found) continue;
    lfile_printf(command_file.lfile, true, " (.1) ^_%s", name(s));
    for (int p = 0; p < kStreamCount; ++p) {
      if ((others & stream_bit(stream_at(p))) != 0) cmd_write_upto(stream_at(p), m, index_of(s));
    }
  }
  cmd_write_run(s, up_to(s), target, d);
  up_to(s) = target;
}

int write_command_file(int lfile) {
  const TesselState& t = tessel_state();
  if (t.left == nullptr || t.right == nullptr) return 0;
  try {
    // Allocating before the first output means a failure leaves the file untouched.
    command_file.written_up_to.assign(kStreamCount, t.left);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  command_file.lfile = lfile;
  put("\nprint \"clearing...\" to cmdout");
  for (int s = 0; s < kStreamCount; ++s) {
    lfile_printf(lfile, true, "\nset ^_%s = ^left", name(s));
    lfile_printf(lfile, true, "\ntessel delete %s ^left...^right", name(s));
  }
  put("\nprint \"restoring\" to cmdout");
  // Streams already carried along by an earlier walk resume at their recorded mark, so only their
  // remainder is added here.
  for (int s = kStreamCount - 1; s >= 0; --s) {
    put("\nprint \".\" to cmdout");
    cmd_write_upto(stream_at(s), t.right, -1);
  }
  put("\nprint \"cleaning up...\" to cmdout");
  for (int s = 0; s < kStreamCount; ++s) {
    lfile_printf(lfile, true, "\ntessel delete %s ^_%s", name(s), name(s));
  }
  write_set_ends();
  put("\nprint \"\\n\" to cmdout\n");
  return 1;
}

}  // namespace korvan
