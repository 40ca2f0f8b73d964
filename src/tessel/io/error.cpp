#include "tessel/io/error.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "tessel/io/logical_file.h"

namespace korvan {
namespace {

constexpr int kMessageBytes = 256;

struct ErrorState {
  ErrorCallback callback = nullptr;
};

constinit ErrorState the_errors;

ErrorState& errors() { return the_errors; }

bool has_tag(const char* tag) { return tag != nullptr && tag[0] != '\0'; }

// The diagnostic lfile: cmdout, else pgmout; kNoLfile before the logical files exist.
int diagnostic_lfile() {
  for (BuiltinLfile which : {BuiltinLfile::cmdout, BuiltinLfile::pgmout}) {
    int index = lfile_builtin(which);
    if (lfile_name(index) != nullptr) return index;
  }
  return kNoLfile;
}

void write_report(int out, const char* tag, const char* message) {
  // A failing write does not stop the report: the callback still runs.
  lfile_write(out, "Error: ", false);
  if (has_tag(tag)) {
    lfile_write(out, tag, false);
    lfile_write(out, ": ", false);
  }
  lfile_write(out, message, false);
  lfile_write(out, ".\n", true);
}

void vprint_error_stderr(const char* tag, const char* format, va_list args) {
  if (has_tag(tag)) std::fprintf(stderr, "%s: ", tag);
  // The analyzer loses track of va_start when it checks several files in one run.
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
  std::vfprintf(stderr, format, args);
  std::fputs(".\n", stderr);
}

}  // namespace

int report_error(const char* tag, const char* format, ...) {
  char message[kMessageBytes];
  va_list args;
  va_start(args, format);
  // The analyzer loses track of va_start when it checks several files in one run.
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  int out = diagnostic_lfile();
  if (out != kNoLfile) {
    write_report(out, tag, message);
  } else {
    print_error_stderr(tag, "%s", message);
  }
  if (errors().callback != nullptr) errors().callback(tag != nullptr ? tag : "", message);
  return 0;
}

int set_error_callback(ErrorCallback callback) {
  if (errors().callback != nullptr) return 0;
  errors().callback = callback;
  return 1;
}

int report_internal_error(std::int16_t n) { return report_error("Internal Error: ", "%d", n); }

void print_error_stderr(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprint_error_stderr(tag, format, args);
  va_end(args);
}

void null_error_callback(const char* /*tag*/, const char* /*message*/) {}

void reset_error_reporting() { errors().callback = nullptr; }

}  // namespace korvan
