// Error reporting: every error of the engine goes through report_error.
//
// A report is written as one line, "Error: TAG: message.\n", to the diagnostic logical file
// (cmdout, else pgmout) or, before the logical files exist, to standard error; then the one
// registered error callback is called. In the engine that callback raises the abort flag, so the
// running rule program unwinds once the failing operation has returned.
//
// report_error always returns 0, so that a failing routine can `return report_error(...)`.
// Single-threaded, like the rest of the run-time library.
#pragma once

#include <cstdint>

namespace korvan {

// Receives the tag (never null; empty when the report had none) and the formatted message.
using ErrorCallback = void (*)(const char* tag, const char* message);

// Formats the message (at most 255 characters; the rest is cut), writes it and calls the callback.
// tag may be null or empty: the line then has no "TAG: " part. Returns 0.
int report_error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Registers the callback if none is registered yet (returns 1); otherwise keeps the old one and
// returns 0.
int set_error_callback(ErrorCallback callback);

// Reports the number n under the tag "Internal Error: ". Returns 0.
int report_internal_error(std::int16_t n);

// Writes "TAG: " (only for a non-empty tag), the formatted message and ".\n" to standard error.
void print_error_stderr(const char* tag, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A callback that ignores its report.
void null_error_callback(const char* tag, const char* message);

// Forgets the registered callback, for tests that start the run time afresh.
void reset_error_reporting();

}  // namespace korvan
