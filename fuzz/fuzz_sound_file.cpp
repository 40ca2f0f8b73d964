// Sound files: the first byte picks the file's name extension (and so the kind tried first),
// the rest is the file. An accepted file is read to its end in the range of 16-bit samples,
// read again from a sample the second byte picks, and copied into a WAVE file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sound/device_handle.h"
#include "sound/registry.h"

namespace {

using namespace korvan;

constexpr const char* kNames[] = {"in.wav", "in.nsp", "in.dat", "in.au", "in.snd", "in.raw"};
constexpr int kNameCount = sizeof kNames / sizeof kNames[0];
constexpr const char* kCopy = "copy.wav";
// Enough for any seed; the fuzzer need not spend its time on longer files.
constexpr int kMaxSamples = 1 << 16;

constexpr SampleRange kRange16 = {0, 32767};

void write_input(const char* name, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

void copy_samples(SoundDevice* in, SoundDevice* out) {
  std::int32_t samples[512];
  int total = 0;
  std::int16_t n = 0;
  while (total < kMaxSamples && (n = device_read(in, kRange16, samples, 512)) > 0) {
    total += n;
    if (out != nullptr) device_write(out, kRange16, samples, n);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* tmp = std::getenv("TMPDIR");
  std::string dir =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/korvan-fuzz.XXXXXX";
  if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) std::abort();
  register_sound_kinds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char* name = kNames[data[0] % kNameCount];
  write_input(name, data + 2, size - 2);
  SoundDevice in;
  device_init(&in);
  device_set_name(&in, name);
  if (device_open_read(&in) == 1) {
    SampleRange range{};
    device_sample_range(&in, &range);
    const std::int32_t length = device_length(&in);
    SoundDevice out;
    device_init(&out);
    device_set_name(&out, kCopy);
    device_rate(&out, device_rate(&in, 0));
    const bool writing = device_open_write(&out) == 1;
    copy_samples(&in, writing ? &out : nullptr);
    const std::int32_t at = length > 0 ? data[1] % length : data[1];
    if (device_seek(&in, at) >= 0) copy_samples(&in, nullptr);
    device_close(&out);
    device_close(&in);
  }
  std::remove(name);
  std::remove(kCopy);
  return 0;
}
