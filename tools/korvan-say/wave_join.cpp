#include "wave_join.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace say {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

struct Wave {
  Bytes format;  // the body of the "fmt " chunk
  Bytes samples;
};

bool read_file(const std::string& name, Bytes& out) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The format and samples of a RIFF WAVE file; false when it is not one.
bool parse_wave(const Bytes& file, Wave& wave) {
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool have_format = false;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::uint32_t size = le32(file.data() + at + 4);
    const std::size_t body = at + 8;
    const std::size_t end = body + std::min<std::size_t>(size, file.size() - body);
    if (std::memcmp(file.data() + at, "fmt ", 4) == 0) {
      wave.format.assign(file.begin() + static_cast<std::ptrdiff_t>(body),
                         file.begin() + static_cast<std::ptrdiff_t>(end));
      have_format = true;
    } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
      wave.samples.insert(wave.samples.end(), file.begin() + static_cast<std::ptrdiff_t>(body),
                          file.begin() + static_cast<std::ptrdiff_t>(end));
    }
    at = body + size + (size & 1);
  }
  return have_format;
}

// 16-bit mono at the engine's default rate, for a text that gave no sound.
Bytes default_format() {
  Bytes f;
  const std::uint32_t rate = 11025;
  f = {1, 0, 1, 0};
  put32(f, rate);
  put32(f, rate * 2);
  f.insert(f.end(), {2, 0, 16, 0});
  return f;
}

Bytes wave_file(const Wave& w) {
  Bytes out = {'R', 'I', 'F', 'F'};
  put32(out, static_cast<std::uint32_t>(4 + 8 + w.format.size() + 8 + w.samples.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, static_cast<std::uint32_t>(w.format.size()));
  out.insert(out.end(), w.format.begin(), w.format.end());
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, static_cast<std::uint32_t>(w.samples.size()));
  out.insert(out.end(), w.samples.begin(), w.samples.end());
  return out;
}

std::string write_replacing(const std::string& target, const Bytes& data) {
  const std::string temporary = target + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    if (!out) {
      ::unlink(temporary.c_str());
      return "cannot write " + target;
    }
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return "cannot write " + target;
  }
  return {};
}

}  // namespace

std::string join_sound_files(const std::string& target) {
  Wave all;
  for (int n = 1;; ++n) {
    Bytes file;
    if (!read_file("tessel" + std::to_string(n) + ".wav", file)) break;
    Wave one;
    if (!parse_wave(file, one)) return "the engine wrote a sound file that is no WAVE file";
    if (all.format.empty()) all.format = one.format;
    if (one.format != all.format) return "the engine's sound files differ in format";
    all.samples.insert(all.samples.end(), one.samples.begin(), one.samples.end());
  }
  if (all.format.empty()) all.format = default_format();
  return write_replacing(target, wave_file(all));
}

}  // namespace say
