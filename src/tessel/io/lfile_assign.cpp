// Binding lfiles to physical files: input lists, shared output files and their removal.
#include <cstring>
#include <new>

#include "tessel/io/lfile_table.h"

namespace korvan {
namespace {

// Names are compared as plain text, case included, so two spellings of one path count as two
// files.
bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Output-only kinds deliver no lines and never end, so reading one would never finish.
bool readable(const PhysicalFileKind& kind) { return kind.read_line != stderr_file_kind.read_line; }

// The new record starts with no opens and no references; the caller counts the first reference
// when it links an assignment. The record joins the shared list only after its name has been
// copied, so a failure leaves the list untouched.
OutputFile* make_output_file(const char* name, const PhysicalFileKind& kind, void* data) {
  auto* file = new (std::nothrow) OutputFile{nullptr, 0, 0, kind, lfile_table().outputs};
  if (file == nullptr) return nullptr;
  file->name = copy_name(name);
  if (file->name == nullptr) {
    delete file;
    return nullptr;
  }
  // The kind copy must point to the record's own name, because the caller's string need not
  // outlive this call.
  file->kind.name = file->name;
  file->kind.data = data;
  lfile_table().outputs = file;
  return file;
}

// Takes the file off the shared list before deleting it, so that no later search by name can meet
// a freed record. It does not close the file; that must have happened before.
void free_output_file(OutputFile* file) {
  for (OutputFile** link = &lfile_table().outputs; *link != nullptr; link = &(*link)->next) {
    if (*link == file) {
      *link = file->next;
      break;
    }
  }
  delete[] file->name;
  delete file;
}

// Unlinks the assignment of file from the lfile and lets the file go.
int remove_output(LogicalFile& lfile, OutputFile* file) {
  OutputAssignment** link = &lfile.outputs;
  while (*link != nullptr && (*link)->file != file) link = &(*link)->next;
  if (*link == nullptr) {
    return lfile_report("LFILE REMOVE", "The output file %s is not assigned to the logical file %s",
                        file->name, lfile.name);
  }
  OutputAssignment* assignment = *link;
  *link = assignment->next;
  delete assignment;
  // An open lfile gives back the open it holds. A closed one holds none, so the count must stay as
  // it is, and the kind is closed only when no other lfile has the file open.
  if (lfile.state != LfileStatus::closed) {
    output_file_release(file);
  } else if (file->opens == 0) {
    file->kind.close(&file->kind);
  }
  // With two lfiles on one file the first removal takes references from 2 to 1 and the record
  // stays; the second reaches 0 and frees it. The caller must not use the file pointer afterwards.
  if (--file->references <= 0) free_output_file(file);
  return 1;
}

// Unlinks the input file; when it was being read, the next one is opened in its place.
int remove_input(LogicalFile& lfile, InputFile* input, bool open_next) {
  // The loop has no test for the end of the list, so input must belong to this lfile.
  InputFile** link = &lfile.inputs;
  while (*link != input) link = &(*link)->next;
  *link = input->next;
  int result = 1;
  if (lfile.current == input) {
    input->kind.close(&input->kind);
    lfile.current = nullptr;
    InputFile* next = input->next;
    // The successor becomes current only after it has opened. Otherwise current stays null, and
    // the input is still removed, with the report's result returned.
    if (open_next && next != nullptr) {
      if (next->kind.open(&next->kind, FileMode::read) != 0) {
        lfile.current = next;
      } else {
        result =
            lfile_report("LFILE REMOVE", "Can't open the next input file %s for logical file %s",
                         next->name, lfile.name);
      }
    }
  }
  delete[] input->name;
  delete input;
  return result;
}

}  // namespace

// One record serves all lfiles that write to a name, so this search covers the whole module and
// not a single lfile.
OutputFile* find_output_file(const char* name) {
  for (OutputFile* file = lfile_table().outputs; file != nullptr; file = file->next) {
    if (same(file->name, name)) return file;
  }
  return nullptr;
}

// Comparing pointers is enough, as lfile_assign_output creates a record only when none has the
// name.
OutputAssignment* find_assignment(const LogicalFile& lfile, const OutputFile* file) {
  for (OutputAssignment* a = lfile.outputs; a != nullptr; a = a->next) {
    if (a->file == file) return a;
  }
  return nullptr;
}

// Inputs may be assigned twice under one name; the first in reading order is returned.
InputFile* find_input(const LogicalFile& lfile, const char* name) {
  for (InputFile* input = lfile.inputs; input != nullptr; input = input->next) {
    if (same(input->name, name)) return input;
  }
  return nullptr;
}

int output_file_open(OutputFile* file, bool append) {
  if (file->kind.open(&file->kind, append ? FileMode::append : FileMode::write) == 0) {
    return lfile_report("LFILE OPEN", "Can't open %s for output", file->name);
  }
  // Only a successful open is counted, and each counted open is paired with one
  // output_file_release.
  ++file->opens;
  return 1;
}

// With opens at 2 the first release leaves the file open for the other holder, and the second
// closes it. The count never drops below 0 here.
void output_file_release(OutputFile* file) {
  if (file->opens > 0) --file->opens;
  if (file->opens == 0) file->kind.close(&file->kind);
}

// Each call takes away the head of a list, so both loops end. Inputs are removed without opening
// the next one, which would be dropped at once anyway.
void remove_all_files(LogicalFile& lfile) {
  while (lfile.outputs != nullptr) remove_output(lfile, lfile.outputs->file);
  while (lfile.inputs != nullptr) remove_input(lfile, lfile.inputs, false);
}

int lfile_assign(int index, const char* physical_name, const PhysicalFileKind& kind, void* data,
                 FileMode mode) {
  if (mode == FileMode::read) return lfile_assign_input(physical_name, index, kind, data);
  return lfile_assign_output(physical_name, index, kind, data, mode == FileMode::append);
}

int lfile_assign_input(const char* physical_name, int index, const PhysicalFileKind& kind,
                       void* data) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || physical_name == nullptr) return 0;
  if (!readable(kind)) {
    return lfile_report("LFILE ASSIGN", "Can't open assigned input file %s", physical_name);
  }
  auto* input = new (std::nothrow) InputFile{copy_name(physical_name), kind, nullptr};
  // One test covers both failures: deleting null does nothing, and a record that does exist has a
  // null name, so there is no name to free.
  if (input == nullptr || input->name == nullptr) {
    delete input;
    return 0;
  }
  input->kind.name = input->name;
  input->kind.data = data;
  // Appending at the tail makes the reading order the order of assignment.
  InputFile** link = &lfile->inputs;
  while (*link != nullptr) link = &(*link)->next;
  *link = input;
  // An lfile can be open for input with nothing current, for instance after its last input was
  // removed. The new file is then opened at once so that reading can go on. On a closed lfile,
  // lfile_open does the opening later.
  if (lfile->state == LfileStatus::input && lfile->current == nullptr) {
    if (input->kind.open(&input->kind, FileMode::read) == 0) {
      return lfile_report("LFILE ASSIGN", "Can't open assigned input file %s", physical_name);
    }
    lfile->current = input;
  }
  return 1;
}

int lfile_assign_output(const char* physical_name, int index, const PhysicalFileKind& kind,
                        void* data, bool append) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || physical_name == nullptr) return 0;
  OutputFile* file = find_output_file(physical_name);
  // When the name is already known, its record is used with the kind and data of its first
  // assignment, and the ones passed here are ignored.
  if (file == nullptr) file = make_output_file(physical_name, kind, data);
  if (file == nullptr) return 0;
  // A repeated assignment counts as success and leaves the earlier append flag unchanged.
  if (find_assignment(*lfile, file) != nullptr) return 1;
  auto* assignment = new (std::nothrow) OutputAssignment{append, file, lfile->outputs};
  if (assignment == nullptr) {
    // No references means that the record was made just above for this assignment; one that other
    // lfiles use must stay.
    if (file->references == 0) free_output_file(file);
    return 0;
  }
  lfile->outputs = assignment;
  ++file->references;
  // Any open state counts, input included, because lfile_open opens the outputs of an input lfile
  // too.
  if (lfile->state != LfileStatus::closed) return output_file_open(file, append);
  return 1;
}

int lfile_remove(int index, const char* physical_name, bool input) {
  LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || physical_name == nullptr) return 0;
  if (input) {
    InputFile* file = find_input(*lfile, physical_name);
    if (file == nullptr) {
      return lfile_report("LFILE REMOVE", "The input file %s is not assigned to %s", physical_name,
                          lfile->name);
    }
    return remove_input(*lfile, file, true);
  }
  OutputFile* file = find_output_file(physical_name);
  if (file == nullptr) {
    return lfile_report("LFILE REMOVE", "The output physical file %s is not defined",
                        physical_name);
  }
  if (find_assignment(*lfile, file) == nullptr) {
    return lfile_report("LFILE REMOVE", "The output file %s is not assigned to %s", physical_name,
                        lfile->name);
  }
  return remove_output(*lfile, file);
}

void lfile_remove_everywhere(const char* physical_name) {
  if (physical_name == nullptr) return;
  for (int i = 0; i < lfile_table().count; ++i) {
    LogicalFile& lfile = lfile_table().entries[i];
    while (InputFile* input = find_input(lfile, physical_name)) remove_input(lfile, input, true);
  }
  for (int i = 0; i < lfile_table().count; ++i) {
    LogicalFile& lfile = lfile_table().entries[i];
    // The file is looked up afresh for each lfile, since the removal before may have dropped the
    // last reference and freed the record.
    OutputFile* file = find_output_file(physical_name);
    if (file != nullptr && find_assignment(lfile, file) != nullptr) remove_output(lfile, file);
  }
}

int lfile_has_file(int index, const char* name, bool input, bool current) {
  const LogicalFile* lfile = lfile_entry(index);
  if (lfile == nullptr || name == nullptr || name[0] == '\0') return 0;
  if (input) {
    const InputFile* file = find_input(*lfile, name);
    if (file == nullptr) return 0;
    // The current flag narrows the answer to the input being read; for outputs it has no effect.
    return (!current || lfile->current == file) ? 1 : 0;
  }
  const OutputFile* file = find_output_file(name);
  return (file != nullptr && find_assignment(*lfile, file) != nullptr) ? 1 : 0;
}

}  // namespace korvan
