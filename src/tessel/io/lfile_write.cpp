/*
 * Sends text to the output files of a logical file and prints a listing of the logical-file table
 * by the same route. lfile_write and lfile_printf both end in write_outputs, which walks the
 * output list and calls the write operation in each physical file's own record. lfile_list and
 * lfile_list_one build their listing from those two calls, so it goes to the outputs of the lfile
 * given as out.
 */
#include <cstdarg>
#include <cstdio>

#include "tessel/io/lfile_table.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

constexpr int kPrintfBytes = 512;

int write_outputs(int index, const char* text, bool flush, const char* not_open_tag) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr) return 0;
  // With the mark already set, a write to a closed lfile goes on to the loop, where an empty
  // output list gives 1.
  if (lfile->state == LfileStatus::closed && !lfile->not_open_reported) {
    // Marked before the report: the report itself may be written to this very lfile.
    lfile->not_open_reported = true;
    return lfile_report(not_open_tag, "Logical file %s is not open for output", lfile->name);
  }
  for (OutputAssignment* a = lfile->outputs; a != nullptr; a = a->next) {
    PhysicalFileKind& kind = a->file->kind;
    // The first failing output ends the walk: files before it already have the text, files after
    // it get nothing.
    if (kind.write(&kind, text, flush) == 0) return 0;
  }
  return 1;
}

const char* state_name(LfileStatus state) {
  switch (state) {
    case LfileStatus::input:
      return "input";
    case LfileStatus::output:
      return "output";
    case LfileStatus::closed:
      break;
  }
  return "closed";
}

}  // namespace

int lfile_write(int index, const char* text, bool flush) {
  return write_outputs(index, text, flush, "LOGIO");
}

int lfile_printf(int index, bool flush, const char* format, ...) {
  if (format == nullptr) return 1;
  // vsnprintf cuts a longer result to 511 characters plus the NUL.
  char text[kPrintfBytes];
  va_list args;
  va_start(args, format);
  // The analyzer loses track of va_start when it checks several files in one run.
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return write_outputs(index, text, flush, "LFILE");
}

int lfile_list(int out) {
  lfile_write(out, "logical files:\n", true);
  int listed = 0;
  for (; listed < lfile_table().count; ++listed) {
    if (lfile_table().entries[listed].name[0] == '\0') break;
    // A set flush flag abandons the listing and gives 0 instead of the count; what was written so
    // far stays.
    if (pump_messages() != 0) return 0;
    lfile_list_one(listed, out);
  }
  return listed;
}

int lfile_list_one(int index, int out) {
  const LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || lfile->name[0] == '\0') return 0;
  lfile_printf(out, false, "  %.70s (%s)\n", lfile->name, state_name(lfile->state));
  if (lfile->inputs != nullptr) lfile_write(out, "    input files:\n", false);
  for (const InputFile* input = lfile->inputs; input != nullptr; input = input->next) {
    lfile_printf(out, false, "      %.70s\n", input->name);
  }
  if (lfile->outputs != nullptr) lfile_write(out, "    output files:\n", false);
  for (const OutputAssignment* a = lfile->outputs; a != nullptr; a = a->next) {
    lfile_printf(out, false, "      %.70s%s\n", a->file->name, a->append ? " (+)" : "");
  }
  if (lfile->inputs == nullptr && lfile->outputs == nullptr) {
    lfile_write(out, "    no files assigned\n", false);
  }
  return 1;
}

}  // namespace korvan
