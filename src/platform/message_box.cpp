#include "platform/message_box.h"

#include <cstdio>

namespace korvan::platform {

MessageBoxAnswer message_box(const char* text, const char* caption, MessageBoxButtons buttons) {
  // One call, so that lines from two threads never interleave.
  std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
  std::fflush(stderr);
  return buttons == MessageBoxButtons::ok ? MessageBoxAnswer::ok : MessageBoxAnswer::cancel;
}

}  // namespace korvan::platform
