// The saved tessel file: the whole tessel written to a binary file and read back into an empty
// tessel (every mark with its flags and its order on the spine and in each stream, every token
// with all its fields, and the names of the pointer variables that hold marks).
//
// The file opens with a copy of the stream schema, so a file written for another schema is
// refused. Numbers are big-endian; errors are reported under the tag "TESLIO". Not reentrant.
#pragma once

namespace korvan {

// Errors are reported; a value that the reader would read back differently is reported and
// written anyway, like a short write.
void save_tessel(const char* file_name);

// 1 when the file was read to its end tag. Otherwise 0 (after a report, except when the tessel
// memory runs out) with a valid, empty tessel and the stream flags as they were.
int restore_tessel(const char* file_name);

}  // namespace korvan
