// Logical files: the named channels through which the rule program reads and writes.
//
// Each logical file ("lfile") is bound at run time to a list of input files, read one after the
// other, and to any number of output files that every write goes to; an lfile open for input
// echoes every line it reads to its outputs. An output file of one name is shared by every lfile
// that writes to it and is closed when the last of them lets it go. Lfiles are addressed by their
// index in a fixed table made by lfile_init; the six built-in ones (pgmin, pgmout, cmdin,
// cmdout, prompt, prmout) come first.
//
// Every failure is reported through the reporter given to lfile_init, and the failing operation
// returns the reporter's result (0); memory failures return 0 without a report, except in
// lfile_printf. Single-threaded.
#pragma once

#include <cstdint>

#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"

namespace korvan {

// Formats and reports a message under a tag; returns 0 (report_error of error.h).
using LfileReporter = int (*)(const char* tag, const char* format, ...);

// The index that names no lfile.
inline constexpr int kNoLfile = 255;
// Characters of an lfile name that count; longer names are cut.
inline constexpr int kLfileNameChars = 19;

enum class BuiltinLfile { pgmin, pgmout, cmdin, cmdout, prompt, prmout };

// Table and names.
// Makes a table of count entries and defines the six built-in lfiles. 1, or 0 on failure.
int lfile_init(int count, LfileReporter reporter);
// Frees the table, every file record and every output file, and forgets the reporter (for
// tests and a fresh start).
void lfile_reset();
// The index of a newly defined lfile, kNoLfile on failure.
int lfile_define(const char* name);
// The index of the named lfile, kNoLfile for none.
int lfile_find(const char* name);
// The index of a built-in lfile, kNoLfile before lfile_init.
int lfile_builtin(BuiltinLfile which);
// Removes every file of the lfile and frees its entry.
void lfile_undefine(int index);
// The number of built-in lfiles (6): the first index that start-up defines.
int lfile_builtin_count();
// The lfile's name, null for a free entry or a bad index.
const char* lfile_name(int index);

// Binding.
// Assigns a physical file made from kind (with data in its data slot): as input for read, as
// output from the start for write, as output appended to for append. 1, or 0 on failure.
int lfile_assign(int index, const char* physical_name, const PhysicalFileKind& kind, void* data,
                 FileMode mode);
int lfile_assign_input(const char* physical_name, int index, const PhysicalFileKind& kind,
                       void* data);
int lfile_assign_output(const char* physical_name, int index, const PhysicalFileKind& kind,
                        void* data, bool append);
// Removes the named input (input set) or output file from the lfile. 1, or 0 on failure.
int lfile_remove(int index, const char* physical_name, bool input);
// Removes the named file from every lfile, as input and as output.
void lfile_remove_everywhere(const char* physical_name);
// Whether the lfile has the named input file (with current: as its current input) or output.
int lfile_has_file(int index, const char* name, bool input, bool current);

// Opening and closing.
// Opens the named lfile, defining it when needed; with nothing assigned it is bound to a disk
// file of its own name in the current directory. 1 on success.
int lfile_open(const char* name, FileMode mode);
// Closes every file of the lfile; the assignments stay for the next open.
void lfile_close(int index);

// Reading.
// Reads the next non-empty line into the lfile's line buffer, moving on through the inputs. 1
// with a line, 0 at the end of all input or on failure.
int lfile_read_line(int index, const char* prompt);
// The next character of the input (0..255), reading a new line when the current one is used
// up; -1 at the end of all input or on failure.
int lfile_getc(int index);
// Steps back one character in the current line; 0 at its start.
int lfile_ungetc(int index);
// 0 when not open for input; 1 with no current input; else the current input's own end test.
int lfile_at_end(int index);
void lfile_clear_line(int index);
// The lfile's line buffer, null for a bad index.
TextBuffer* lfile_line(int index);

// Writing: to every output file of the lfile. 1, or 0 when a write fails or the lfile is closed
// (reported once per open; later writes to the closed lfile go quietly to its outputs).
int lfile_write(int index, const char* text, bool flush);
int lfile_printf(int index, bool flush, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Listing: a readable description of the lfiles, written to lfile out.
int lfile_list(int out);
int lfile_list_one(int index, int out);

}  // namespace korvan
