// The records behind the logical files, shared by the lfile sources and open to tests.
#pragma once

#include <array>
#include <cstdint>

#include "tessel/io/logical_file.h"

namespace korvan {

// One assigned input file, with its own copy of its kind.
struct InputFile {
  char* name;  // owned; the kind copy's name slot
  PhysicalFileKind kind;
  InputFile* next;
};

// An output file, shared by every lfile that writes to its name.
struct OutputFile {
  char* name;  // owned
  std::int16_t opens;
  std::int16_t references;
  PhysicalFileKind kind;
  OutputFile* next;
};

struct OutputAssignment {
  bool append;
  OutputFile* file;
  OutputAssignment* next;
};

enum class LfileStatus : std::int16_t { closed = 0, input = 1, output = 2 };

struct LogicalFile {
  char name[kLfileNameChars + 1];  // empty: a free entry
  LfileStatus state;
  InputFile* inputs;  // in reading order
  InputFile* current;
  OutputAssignment* outputs;  // newest first
  TextBuffer* line;
  bool not_open_reported;
};

// The module's state: the table, the output files of all lfiles and the reporter.
struct LfileTable {
  LogicalFile* entries = nullptr;
  int count = 0;
  LfileReporter reporter = nullptr;
  std::array<int, 6> builtin{kNoLfile, kNoLfile, kNoLfile, kNoLfile, kNoLfile, kNoLfile};
  OutputFile* outputs = nullptr;  // newest first
};

LfileTable& lfile_table();

// The entry, or null for an index outside the table.
LogicalFile* lfile_entry(int index);

// Reports through the table's reporter; returns its result (0).
template <typename... Args>
int lfile_report(const char* tag, const char* format, Args... args) {
  LfileReporter reporter = lfile_table().reporter;
  return reporter != nullptr ? reporter(tag, format, args...) : 0;
}

// Shared between the lfile sources.
char* copy_name(const char* name);
OutputFile* find_output_file(const char* name);
OutputAssignment* find_assignment(const LogicalFile& lfile, const OutputFile* file);
InputFile* find_input(const LogicalFile& lfile, const char* name);
int output_file_open(OutputFile* file, bool append);
// Lets go of one open of the file, closing it when nobody has it open any more.
void output_file_release(OutputFile* file);
void remove_all_files(LogicalFile& lfile);

}  // namespace korvan
