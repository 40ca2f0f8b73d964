// File-name utilities. Directories are separated by '/', the entries of the PATH variable by
// ':'. The extension of a name is what follows its first '.'. No routine here hands a name to a
// shell or a command: files are only opened or examined.
//
// Destinations of n characters need n + 1 bytes.
#pragma once

#include <cstdint>
#include <cstdio>

namespace korvan {

// The longest candidate path find_in_path builds; a destination for it needs this many bytes.
inline constexpr int kPathChars = 256;

// 1 when the name is not empty and the file can be opened for reading.
int file_exists(const char* name);

// Copies the source up to its first '.' (at most n characters), then, with room left and a
// non-empty extension, '.' and the extension, within n characters.
void set_extension(const char* source, char* destination, int n, const char* extension);
// When the source has the old extension, set_extension with the new one and 0; otherwise the
// whole source, '.' and the new extension (within n characters) and 1.
int change_extension(const char* source, const char* old_extension, char* destination, int n,
                     const char* new_extension);
// 1 when what follows the name's first '.' equals the extension, ignoring case, or when the name
// has no '.' and the extension is empty.
int has_extension(const char* name, const char* extension);

// The part after the last '/'.
const char* base_name(const char* path);
// The path up to its last '/' (empty without one); destination needs the path's length + 1.
void directory_part(const char* path, char* destination);
// The base name up to its first '.', within n characters.
void file_stem(const char* path, char* destination, int n);

// Seconds since 1970 of the last change; 0 for an empty name or a file that cannot be examined.
std::int64_t file_modification_time(const char* name);
std::int64_t open_file_modification_time(std::FILE* file);

// Finds the directory of a program: a name with a '/' gives its own directory; otherwise the
// first PATH entry holding a file of that name. destination (kPathChars bytes) receives the
// directory; 1 when found, 0 otherwise (also for a directory too long for destination).
int find_in_path(const char* name, char* destination);

}  // namespace korvan
