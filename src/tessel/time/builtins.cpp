/*
 * Carries out the input and output operations of rules on logical files: opening and closing,
 * reading into variables, and printing text, variables and field ranges. A token variable's
 * selector picks the field to print, so print_var() resets it only after vprt_var() has used it;
 * the reads likewise reset last. Failed opens and ranges go through rule_abort(), and their
 * callers still get a result to test.
 */
#include "tessel/time/builtins.h"

#include <cstdio>
#include <cstring>

#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/text_utils.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_input.h"
#include "tessel/machine/typed_value.h"
#include "tessel/time/time_expr.h"

namespace korvan {
namespace {

int open_lfile(int lfile, FileMode mode) {
  const char* name = lfile_name(lfile);
  return name && lfile_open(name, mode) ? 0 : rule_abort();
}

void write_field_text(int lfile, char* text) {
  // Unescaping rewrites the buffer in place, so text must be writable; print_text() takes a const
  // string and skips this step.
  if (text[0] == '\\') unescape_literal(text, 0, 0);
  lfile_write(lfile, text, true);
}

}  // namespace

// Works on the machine's current left and right; on false the caller must not use those marks, as
// print_field_range() shows by returning 1 first.
bool evaluate_inner_range() {
  MachineState& m = machine_state();
  if (vrange_inner(m.left, m.right)) return true;
  rule_abort();
  return false;
}

int read_value(int lfile, TokenVar* tokvar) {
  const int result = read_token_value(lfile, tokvar);
  reset_selector(tokvar);
  return result != 0 ? 1 : 0;
}

int read_var(int lfile, VarCell* var) {
  const int result = read_number(lfile, var_ref(var));
  reset_selector(var);
  return result != 0 ? 1 : 0;
}

int open_input_lfile(int lfile) { return open_lfile(lfile, FileMode::read); }
int open_output_lfile(int lfile) { return open_lfile(lfile, FileMode::write); }
int open_append_lfile(int lfile) { return open_lfile(lfile, FileMode::append); }

int close_output_lfile(int lfile) {
  lfile_close(lfile);
  return 0;
}

int lfile_test(int lfile) { return lfile_at_end(lfile) == 0 ? 0 : 1; }

int print_text(int lfile, const char* text) {
  lfile_write(lfile, text, true);
  return 0;
}

int print_var(int lfile, VarCell* var) {
  vprt_var(lfile, var);
  reset_selector(var);
  return 0;
}

int print_field_range(int lfile, Stream s, int f, const char* sep) {
  if (!evaluate_inner_range()) return 1;
  const MachineState& m = machine_state();
  print_field_values(lfile, m.left.mark, m.right.mark, s, f, sep);
  return 0;
}

int print_nop(int lfile, VarCell* var, int spare, int a, int b) {
  (void)lfile;
  (void)spare;
  (void)a;
  (void)b;
  // Nothing is printed, but the selector is reset just as print_var() would, so the variable is
  // left in the same state.
  reset_selector(var);
  return 0;
}

int clear_two_flags() { return 1; }

// The tag is either a type code or, for a token variable, the stream's number, hence the range
// check in the default case. The selector is left as it was.
void vprt_var(int lfile, VarCell* var) {
  char text[96];
  switch (var->tag) {
    case type_code(ValueType::mark): {
      const SyncMark* mark = static_cast<PointerVar*>(var)->mark;
      if (!mark) {
        std::snprintf(text, sizeof text, "NULL");
      } else if (reinterpret_cast<std::uintptr_t>(mark) == 1) {
        // Address 1 is a marker, not a sync mark, so it must be caught before sync_number() gets
        // the pointer.
        std::snprintf(text, sizeof text, "dangling");
      } else {
        std::snprintf(text, sizeof text, "%d", sync_number(mark));
      }
      break;
    }
    case type_code(ValueType::integer):
      std::snprintf(text, sizeof text, "%d", static_cast<IntVar*>(var)->value);
      break;
    case type_code(ValueType::real):
      std::snprintf(text, sizeof text, "%f", static_cast<FloatVar*>(var)->value);
      break;
    default: {
      if (var->tag < 0 || var->tag >= kStreamCount) return;
      auto* tokvar = static_cast<TokenVar*>(var);
      if (tokvar->selector < 0) {
        report_error("VPRT_VAR", "Unsupported type");
        return;
      }
      // Field 0 is what tells a gap, so it still prints for one; the other fields print as
      // <undefined>.
      if (token_var_undefined(tokvar) && tokvar->selector != 0) {
        std::snprintf(text, sizeof text, "<undefined>");
        break;
      }
      format_field(tokvar->data, tokvar->stream(), tokvar->selector, text, sizeof text);
      write_field_text(lfile, text);
      // The text is already written; breaking instead would print it a second time below.
      return;
    }
  }
  lfile_write(lfile, text, true);
}

int token_var_undefined(const TokenVar* tokvar) {
  // A variable that holds no token counts as defined, and its tag must not be used as a stream.
  if (tokvar->tag < 0 || tokvar->tag >= kStreamCount) return 0;
  return field0_is_gap(tokvar->data, tokvar->stream()) ? 1 : 0;
}

}  // namespace korvan
