// What the file system says about a file, for the run time's file utilities.
#pragma once

#include <cstdint>
#include <cstdio>

namespace korvan::platform {

// The file's last modification, in seconds since 1970; 0 when the name is null or empty or the
// file cannot be examined.
std::int64_t file_modification_time(const char* name);

// The same for an open stream; 0 for a null stream or when it cannot be examined.
std::int64_t open_file_modification_time(std::FILE* file);

}  // namespace korvan::platform
