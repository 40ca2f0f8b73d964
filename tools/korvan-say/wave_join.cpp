// The join streams: each sentence's file is read chunk by chunk and its samples are copied
// block by block behind one header, whose two sizes are filled in once the last file is read.
// So however long the text, no more than a block of samples is held in memory.
#include "wave_join.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace say {
namespace {

using Bytes = std::vector<unsigned char>;

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

constexpr std::size_t kBlock = 64 * 1024;

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put32(Bytes& out, std::uint32_t v) {
  unsigned char p[4];
  put32(p, v);
  out.insert(out.end(), p, p + 4);
}

// A chunk of a RIFF file: where its body starts and how much of it the file holds.
struct Chunk {
  long body;
  std::size_t size;
};

// The format and the data chunks of a sound file.
struct WaveIndex {
  Bytes format;  // the body of the "fmt " chunk
  std::vector<Chunk> data;
};

long file_size(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  return std::ftell(f);
}

bool read_at(std::FILE* f, long at, unsigned char* out, std::size_t n) {
  return std::fseek(f, at, SEEK_SET) == 0 && std::fread(out, 1, n, f) == n;
}

// The chunks of a RIFF WAVE file; false when it is not one. A chunk that runs past the file's
// end is cut at it.
bool index_wave(std::FILE* f, WaveIndex& wave) {
  const long size = file_size(f);
  unsigned char head[12];
  if (size < 12 || !read_at(f, 0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool have_format = false;
  for (long at = 12; at + 8 <= size;) {
    unsigned char chunk[8];
    if (!read_at(f, at, chunk, 8)) return false;
    const std::uint32_t declared = le32(chunk + 4);
    const long body = at + 8;
    const auto held = std::min<std::size_t>(declared, static_cast<std::size_t>(size - body));
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      wave.format.resize(held);
      if (!read_at(f, body, wave.format.data(), held)) return false;
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      wave.data.push_back({body, held});
    }
    at = body + static_cast<long>(declared) + static_cast<long>(declared & 1);
  }
  return have_format;
}

// 16-bit mono at the engine's default rate, for a text that gave no sound.
Bytes default_format() {
  Bytes f = {1, 0, 1, 0};
  const std::uint32_t rate = 11025;
  put32(f, rate);
  put32(f, rate * 2);
  f.insert(f.end(), {2, 0, 16, 0});
  return f;
}

// The header of a file of the given format and number of sample bytes.
Bytes header(const Bytes& format, std::uint32_t samples) {
  Bytes out = {'R', 'I', 'F', 'F'};
  put32(out, static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + samples));
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, static_cast<std::uint32_t>(format.size()));
  out.insert(out.end(), format.begin(), format.end());
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, samples);
  return out;
}

bool write(std::FILE* f, const unsigned char* p, std::size_t n) {
  return std::fwrite(p, 1, n, f) == n;
}

// The joined file being written under its temporary name.
class Joined {
 public:
  explicit Joined(const std::string& target) : target_(target), temporary_(target + ".part") {}
  Joined(const Joined&) = delete;
  Joined& operator=(const Joined&) = delete;
  ~Joined() {
    if (out_) {
      out_.reset();
      ::unlink(temporary_.c_str());
    }
  }

  // Adds one sentence's file; returns what went wrong, or an empty string.
  std::string add(std::FILE* in) {
    WaveIndex one;
    if (!index_wave(in, one)) return "the engine wrote a sound file that is no WAVE file";
    if (!out_) {
      if (!open(one.format)) return cannot_write();
    } else if (one.format != format_) {
      return "the engine's sound files differ in format";
    }
    for (const Chunk& c : one.data) {
      if (!copy(in, c)) return cannot_write();
    }
    return {};
  }

  // Fills in the sizes and gives the file its name.
  std::string finish() {
    if (!out_ && !open(default_format())) return cannot_write();
    const Bytes head = header(format_, static_cast<std::uint32_t>(samples_));
    const bool written = std::fseek(out_.get(), 0, SEEK_SET) == 0 &&
                         write(out_.get(), head.data(), head.size()) &&
                         std::fclose(out_.release()) == 0;
    if (!written || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      ::unlink(temporary_.c_str());
      return cannot_write();
    }
    return {};
  }

 private:
  bool open(const Bytes& format) {
    format_ = format;
    out_.reset(std::fopen(temporary_.c_str(), "wb"));
    if (!out_) return false;
    const Bytes head = header(format_, 0);
    return write(out_.get(), head.data(), head.size());
  }

  bool copy(std::FILE* in, const Chunk& c) {
    if (std::fseek(in, c.body, SEEK_SET) != 0) return false;
    block_.resize(kBlock);
    for (std::size_t left = c.size; left > 0;) {
      const std::size_t n = std::min(left, kBlock);
      if (std::fread(block_.data(), 1, n, in) != n || !write(out_.get(), block_.data(), n)) {
        return false;
      }
      left -= n;
      samples_ += n;
    }
    return true;
  }

  std::string cannot_write() const { return "cannot write " + target_; }

  std::string target_;
  std::string temporary_;
  File out_;
  Bytes format_;
  Bytes block_;
  std::size_t samples_ = 0;
};

}  // namespace

std::string join_sound_files(const std::string& target) {
  // Renamed over a device or a pipe, the joined file would take its place, and a full device
  // would never be told of.
  if (struct stat st{}; ::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    return "cannot write " + target + ": it is no regular file";
  }
  Joined joined(target);
  for (int n = 1;; ++n) {
    const File in(std::fopen(("tessel" + std::to_string(n) + ".wav").c_str(), "rb"));
    if (!in) break;
    if (std::string problem = joined.add(in.get()); !problem.empty()) return problem;
  }
  return joined.finish();
}

}  // namespace say
