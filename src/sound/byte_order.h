// Reading and writing the fixed-width numbers of sound-file headers and samples.
//
// The FILE routines return 1 on success and 0 on a short read or write. The load and store
// routines work on memory, for converting whole blocks of samples at once.
#pragma once

#include <cstdint>
#include <cstdio>

namespace korvan {

int write_le16(std::FILE* f, std::int16_t v);
int write_le32(std::FILE* f, std::int32_t v);
int write_le_float(std::FILE* f, float v);
int read_le16(std::FILE* f, std::int16_t* v);
int read_le32(std::FILE* f, std::int32_t* v);
int read_le_float(std::FILE* f, float* v);
int write_be16(std::FILE* f, std::int16_t v);
int write_be32(std::FILE* f, std::int32_t v);
int read_be16(std::FILE* f, std::int16_t* v);
int read_be32(std::FILE* f, std::int32_t* v);

// Writes the four characters of a chunk name such as "RIFF"; 1 or 0.
int write_tag(std::FILE* f, const char* tag);
// Reads four bytes; 1 only when they equal tag.
int read_tag(std::FILE* f, const char* tag);

// The size of the file in bytes, leaving the position at the start; -1 when it cannot be told.
std::int64_t measure_file(std::FILE* f);

inline void store_le16(unsigned char* p, std::int32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
inline void store_be16(unsigned char* p, std::int32_t v) {
  p[0] = static_cast<unsigned char>(v >> 8);
  p[1] = static_cast<unsigned char>(v);
}
inline std::int16_t load_le16(const unsigned char* p) {
  return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t load_be16(const unsigned char* p) {
  return static_cast<std::int16_t>((p[0] << 8) | p[1]);
}

}  // namespace korvan
