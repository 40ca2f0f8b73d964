// Moving blocks of samples between memory and a sound file through a small byte buffer, so that a
// block costs one stdio call per kilobyte rather than one per sample.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "sound/sample_range.h"

namespace korvan {

inline constexpr int kBlockBytes = 1024;

// Converts each sample from range from into the file's range (saturating), stores it with
// store(bytes, value) in `width` bytes and writes it. false on a short write.
template <typename Store>
bool write_samples(std::FILE* f, SampleRange from, SampleRange to, const std::int32_t* samples,
                   int count, int width, Store store) {
  std::array<unsigned char, kBlockBytes> bytes{};
  const int per_chunk = kBlockBytes / width;
  for (int done = 0; done < count;) {
    const int n = std::min(per_chunk, count - done);
    for (int i = 0; i < n; ++i) {
      store(&bytes[i * width], to_device_range(from, to, samples[done + i]));
    }
    const auto size = static_cast<std::size_t>(n) * width;
    if (std::fwrite(bytes.data(), 1, size, f) != size) return false;
    done += n;
  }
  return true;
}

// Reads up to count samples of `width` bytes, decodes each with load(bytes) into the file's range
// from and converts it into range to. Returns the number of whole samples read.
template <typename Load>
int read_samples(std::FILE* f, SampleRange from, SampleRange to, std::int32_t* samples, int count,
                 int width, Load load) {
  std::array<unsigned char, kBlockBytes> bytes{};
  const int per_chunk = kBlockBytes / width;
  int done = 0;
  while (done < count) {
    const int want = std::min(per_chunk, count - done);
    const auto got = static_cast<int>(std::fread(bytes.data(), width, want, f));
    for (int i = 0; i < got; ++i) {
      samples[done + i] = to_device_range(from, to, load(&bytes[i * width]));
    }
    done += got;
    if (got < want) break;
  }
  return done;
}

}  // namespace korvan
