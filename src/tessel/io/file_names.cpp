/*
 * Takes file names apart, builds new ones in buffers of the caller, and looks files up on disk and
 * along PATH. The extension routines treat everything after the first dot as the extension. Where
 * a length n is passed it counts characters without the closing NUL, so the buffer needs n + 1
 * bytes.
 */
#include "tessel/io/file_names.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/file_status.h"

namespace korvan {
namespace {

constexpr char kSeparator = '/';
constexpr char kPathListSeparator = ':';

// Appends text to destination (holding *used of n characters) as far as it fits.
void append_within(char* destination, int* used, int n, const char* text) {
  while (*text != '\0' && *used < n) destination[(*used)++] = *text++;
  // used can have reached n, so the NUL may land on destination[n].
  destination[*used] = '\0';
}

bool same_ignoring_case(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) !=
        std::tolower(static_cast<unsigned char>(*b)))
      return false;
  }
  // Equal only if both strings ended together; a mere prefix does not match.
  return *a == *b;
}

}  // namespace

// A file exists here if it can be opened for reading, so one without read permission counts as
// absent.
int file_exists(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  std::FILE* file = std::fopen(name, "r");
  if (file == nullptr) return 0;
  std::fclose(file);
  return 1;
}

// "a.tar.gz" with extension "txt" becomes "a.txt". A null or empty extension just strips the old
// one, dot included.
void set_extension(const char* source, char* destination, int n, const char* extension) {
  int used = 0;
  while (source[used] != '\0' && source[used] != '.' && used < n) {
    destination[used] = source[used];
    ++used;
  }
  destination[used] = '\0';
  if (used < n && extension != nullptr && extension[0] != '\0') {
    append_within(destination, &used, n, ".");
    append_within(destination, &used, n, extension);
  }
}

// Returns 0 when the old extension was replaced and 1 when the new one was appended: from "c" to
// "o", "x.c" gives "x.o", but "x.h" gives "x.h.o".
int change_extension(const char* source, const char* old_extension, char* destination, int n,
                     const char* new_extension) {
  if (has_extension(source, old_extension) != 0) {
    set_extension(source, destination, n, new_extension);
    return 0;
  }
  int used = 0;
  destination[0] = '\0';
  append_within(destination, &used, n, source);
  append_within(destination, &used, n, ".");
  append_within(destination, &used, n, new_extension);
  return 1;
}

// The extension is passed without its dot. "a.tar.gz" matches "tar.gz" but not "gz", and a name
// without a dot matches only the empty extension.
int has_extension(const char* name, const char* extension) {
  const char* dot = std::strchr(name, '.');
  if (dot == nullptr) return extension[0] == '\0' ? 1 : 0;
  return same_ignoring_case(dot + 1, extension) ? 1 : 0;
}

// The result points into path, so it lives only as long as path does.
const char* base_name(const char* path) {
  const char* last = std::strrchr(path, kSeparator);
  return last != nullptr ? last + 1 : path;
}

void directory_part(const char* path, char* destination) {
  const char* last = std::strrchr(path, kSeparator);
  std::size_t length = last != nullptr ? static_cast<std::size_t>(last - path) : 0;
  std::memcpy(destination, path, length);
  destination[length] = '\0';
}

void file_stem(const char* path, char* destination, int n) {
  // Dropping the directory first keeps a dot in it from ending the stem: "lib.d/abc.txt" gives
  // "abc".
  set_extension(base_name(path), destination, n, "");
}

std::int64_t file_modification_time(const char* name) {
  return platform::file_modification_time(name);
}

std::int64_t open_file_modification_time(std::FILE* file) {
  return platform::open_file_modification_time(file);
}

// Hands back the directory, not the full path. A name containing a slash is not looked up: its own
// directory part is returned at once. Otherwise the first PATH entry holding the file wins, and an
// entry too long for the buffer is skipped.
int find_in_path(const char* name, char* destination) {
  if (name == nullptr || name[0] == '\0') return 0;
  if (const char* last = std::strrchr(name, kSeparator); last != nullptr) {
    // The destination holds kPathChars bytes; a longer directory cannot be handed back.
    if (last - name >= kPathChars) return 0;
    directory_part(name, destination);
    return 1;
  }
  const char* entries = std::getenv("PATH");
  if (entries == nullptr) return 0;
  std::size_t name_length = std::strlen(name);
  while (*entries != '\0') {
    const char* end = std::strchr(entries, kPathListSeparator);
    std::size_t entry_length =
        end != nullptr ? static_cast<std::size_t>(end - entries) : std::strlen(entries);
    // entry, '/', name and the NUL must fit the candidate buffer.
    if (entry_length + 1 + name_length < static_cast<std::size_t>(kPathChars)) {
      char candidate[kPathChars];
      std::memcpy(candidate, entries, entry_length);
      candidate[entry_length] = kSeparator;
      // The extra byte copies the NUL of name, which terminates the candidate.
      std::memcpy(candidate + entry_length + 1, name, name_length + 1);
      if (file_exists(candidate) != 0) {
        std::memcpy(destination, entries, entry_length);
        destination[entry_length] = '\0';
        return 1;
      }
    }
    // The last entry has no colon behind it, so the search ends here.
    if (end == nullptr) break;
    entries = end + 1;
  }
  return 0;
}

}  // namespace korvan
