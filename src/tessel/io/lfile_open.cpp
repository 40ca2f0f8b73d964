#include "tessel/io/file_names.h"
#include "tessel/io/lfile_table.h"

namespace korvan {
namespace {

// An lfile opened for input with nothing assigned reads the disk file of its own name.
int bind_default_input(LogicalFile& lfile, int index) {
  if (file_exists(lfile.name) == 0) {
    return lfile_report("LFILE OPEN", "Opening file %s with no input file attached", lfile.name);
  }
  return lfile_assign_input(lfile.name, index, disk_file_kind, nullptr);
}

int bind_default_output(LogicalFile& lfile, int index, FileMode mode) {
  if (lfile_assign_output(lfile.name, index, disk_file_kind, nullptr, mode == FileMode::append) ==
      0) {
    return lfile_report("LFILE OPEN", "Can't open logical file %s with physical file %s",
                        lfile.name, lfile.name);
  }
  return 1;
}

// Opens every output; when one fails, lets go of those already opened so that the counts of
// the shared files stay right.
int open_outputs(LogicalFile& lfile, FileMode mode) {
  for (OutputAssignment* a = lfile.outputs; a != nullptr; a = a->next) {
    if (output_file_open(a->file, mode == FileMode::append || a->append) != 0) continue;
    for (OutputAssignment* opened = lfile.outputs; opened != a; opened = opened->next) {
      output_file_release(opened->file);
    }
    return 0;
  }
  return 1;
}

// 1 when the lfile is already open in a way that serves the mode, 0 after a report of a clash.
int reopen(const LogicalFile& lfile, FileMode mode) {
  if (lfile.state == LfileStatus::output && mode == FileMode::read) {
    return lfile_report("LFILE OPEN", "The file %s is currently opened for OUTPUT", lfile.name);
  }
  if (lfile.state == LfileStatus::input && mode == FileMode::write) {
    return lfile_report("LFILE OPEN", "The file %s is currently opened for INPUT", lfile.name);
  }
  return 1;
}

}  // namespace

int lfile_open(const char* name, FileMode mode) {
  int index = lfile_find(name);
  if (index == kNoLfile) index = lfile_define(name);
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr) return 0;
  lfile->not_open_reported = false;
  if (lfile->state != LfileStatus::closed) return reopen(*lfile, mode);
  if (mode == FileMode::read) {
    if (lfile->inputs == nullptr && bind_default_input(*lfile, index) == 0) return 0;
  } else if (lfile->outputs == nullptr && bind_default_output(*lfile, index, mode) == 0) {
    return 0;
  }
  if (mode == FileMode::read) {
    InputFile* first = lfile->inputs;
    if (first->kind.open(&first->kind, FileMode::read) == 0) return 0;
    lfile->current = first;
  }
  if (open_outputs(*lfile, mode) == 0) {
    if (lfile->current != nullptr) lfile->current->kind.close(&lfile->current->kind);
    lfile->current = nullptr;
    return 0;
  }
  if (mode == FileMode::read) {
    lfile->state = LfileStatus::input;
    textbuf_clear(lfile->line);
  } else {
    lfile->state = LfileStatus::output;
  }
  return 1;
}

void lfile_close(int index) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr) return;
  // Only an open lfile holds opens of its outputs.
  if (lfile->state != LfileStatus::closed) {
    for (OutputAssignment* a = lfile->outputs; a != nullptr; a = a->next) {
      output_file_release(a->file);
    }
  }
  for (InputFile* input = lfile->inputs; input != nullptr; input = input->next) {
    input->kind.close(&input->kind);
  }
  lfile->state = LfileStatus::closed;
  lfile->current = nullptr;
}

}  // namespace korvan
