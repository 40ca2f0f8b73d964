/*
 * Converts numbers to and from bytes by shifting, so the file layout does not depend on the host's
 * byte order. Every number passes through a small array that put or get moves whole, a partial
 * transfer counting as failure. The 32-bit big-endian routines reuse the little-endian helpers
 * with the bytes reversed. A number reader assigns its output only after a full read, so on
 * failure the caller's value is unchanged.
 */
#include "sound/byte_order.h"

#include <array>
#include <bit>
#include <cstring>

namespace korvan {
namespace {

template <std::size_t N>
int put(std::FILE* f, const std::array<unsigned char, N>& bytes) {
  return std::fwrite(bytes.data(), 1, N, f) == N ? 1 : 0;
}

template <std::size_t N>
int get(std::FILE* f, std::array<unsigned char, N>* bytes) {
  return std::fread(bytes->data(), 1, N, f) == N ? 1 : 0;
}

std::array<unsigned char, 4> le32_bytes(std::uint32_t v) {
  return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

std::uint32_t le32_value(const std::array<unsigned char, 4>& b) {
  // The top byte is widened first: as a promoted int, a value of 128 or more shifted by 24 would
  // not fit.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
}

}  // namespace

int write_le16(std::FILE* f, std::int16_t v) {
  std::array<unsigned char, 2> b{};
  store_le16(b.data(), v);
  return put(f, b);
}

int write_le32(std::FILE* f, std::int32_t v) {
  return put(f, le32_bytes(static_cast<std::uint32_t>(v)));
}

int write_le_float(std::FILE* f, float v) {
  // The bit pattern is stored, not a converted value: 1.0f is 0x3F800000, written as 00 00 80 3F.
  return put(f, le32_bytes(std::bit_cast<std::uint32_t>(v)));
}

int read_le16(std::FILE* f, std::int16_t* v) {
  std::array<unsigned char, 2> b{};
  if (get(f, &b) == 0) return 0;
  *v = load_le16(b.data());
  return 1;
}

int read_le32(std::FILE* f, std::int32_t* v) {
  std::array<unsigned char, 4> b{};
  if (get(f, &b) == 0) return 0;
  *v = static_cast<std::int32_t>(le32_value(b));
  return 1;
}

int read_le_float(std::FILE* f, float* v) {
  std::array<unsigned char, 4> b{};
  if (get(f, &b) == 0) return 0;
  *v = std::bit_cast<float>(le32_value(b));
  return 1;
}

int write_be16(std::FILE* f, std::int16_t v) {
  std::array<unsigned char, 2> b{};
  store_be16(b.data(), v);
  return put(f, b);
}

int write_be32(std::FILE* f, std::int32_t v) {
  std::array<unsigned char, 4> b = le32_bytes(static_cast<std::uint32_t>(v));
  // 0x01020304 arrives as 04 03 02 01 and goes out as 01 02 03 04.
  return put(f, std::array<unsigned char, 4>{b[3], b[2], b[1], b[0]});
}

int read_be16(std::FILE* f, std::int16_t* v) {
  std::array<unsigned char, 2> b{};
  if (get(f, &b) == 0) return 0;
  *v = load_be16(b.data());
  return 1;
}

int read_be32(std::FILE* f, std::int32_t* v) {
  std::array<unsigned char, 4> b{};
  if (get(f, &b) == 0) return 0;
  *v = static_cast<std::int32_t>(le32_value({b[3], b[2], b[1], b[0]}));
  return 1;
}

int write_tag(std::FILE* f, const char* tag) { return std::fwrite(tag, 1, 4, f) == 4 ? 1 : 0; }

// A mismatch still consumes the bytes read; the position is not restored.
int read_tag(std::FILE* f, const char* tag) {
  std::array<char, 4> b{};
  return std::fread(b.data(), 1, 4, f) == 4 && std::memcmp(b.data(), tag, 4) == 0 ? 1 : 0;
}

std::int64_t measure_file(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) return -1;
  // A failed ftell gives -1, which passes through here as the error value.
  return size;
}

}  // namespace korvan
