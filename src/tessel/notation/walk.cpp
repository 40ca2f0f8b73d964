#include "tessel/notation/walk.h"

namespace korvan {

Token* first_token_right(Stream s, SyncMark* m, const SyncMark* end) {
  while (m != nullptr && m != end && is_defined(m, s)) {
    Link l = right_link(m, s);
    if (l.is_token()) return l.token();
    m = l.mark();
  }
  return nullptr;
}

}  // namespace korvan
