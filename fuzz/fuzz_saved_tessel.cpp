// Saved tessel files: the input is the file, read back into an empty tessel. A file read to its
// end is saved again and read back once more, as a round trip must allow.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tessel/core/edit.h"
#include "tessel/machine/abort.h"
#include "tessel/time/runtime_start.h"
#include "tessel/tools/saved_file.h"

namespace {

constexpr const char* kFile = "in.tsl";
constexpr const char* kAgain = "again.tsl";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* tmp = std::getenv("TMPDIR");
  std::string dir =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/korvan-fuzz.XXXXXX";
  if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) std::abort();
  // The run time with its logical files bound to null: reports are dropped.
  if (korvan::init_runtime(0, nullptr, nullptr) != 1) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(kFile, "wb");
  if (f == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  if (korvan::restore_tessel(kFile) == 1) {
    korvan::save_tessel(kAgain);
    if (korvan::restore_tessel(kAgain) != 1) __builtin_trap();  // what was read must read back
  }
  korvan::clear_abort();
  korvan::tessel_reset(true);
  std::remove(kFile);
  std::remove(kAgain);
  return 0;
}
