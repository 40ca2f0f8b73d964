/*
 * Asks stat or fstat for the modification time, with 0 standing for failure.
 */
#include "platform/file_status.h"

#include <sys/stat.h>

namespace korvan::platform {

std::int64_t file_modification_time(const char* name) {
  struct stat status {};
  if (name == nullptr || name[0] == '\0' || stat(name, &status) != 0) return 0;
  return status.st_mtime;
}

std::int64_t open_file_modification_time(std::FILE* file) {
  struct stat status {};
  // The null test comes first because fileno needs a real stream.
  if (file == nullptr || fstat(fileno(file), &status) != 0) return 0;
  return status.st_mtime;
}

}  // namespace korvan::platform
