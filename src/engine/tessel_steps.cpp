/*
 * Small helpers that look up tokens, insert marks and tokens, and define marks in further streams.
 * The insertions build on one another: a new mark is made left of the given one, then the token is
 * put between the two, and the new left mark is returned.
 */
#include "engine/tessel_steps.h"

#include "tessel/core/access.h"
#include "tessel/core/edit.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/notation/walk.h"

namespace korvan {

Token* token_between(Stream s, SyncMark* a, const SyncMark* b) {
  // An empty range ends here, before the walk could start at its own limit.
  if (a == nullptr || a == b || !is_defined(a, s)) return nullptr;
  return first_token_right(s, a, b);
}

Token* token_ending_at(Stream s, const SyncMark* m) {
  if (m == nullptr || !is_defined(m, s)) return nullptr;
  return left_link(m, s).token();
}

SyncMark* mark_before(Stream s, SyncMark* m) { return new_sync_beside(s, m, true); }

SyncMark* insert_value_before(Stream s, SyncMark* m, std::uint8_t v) {
  SyncMark* a = mark_before(s, m);
  if (a == nullptr || !insert_token_before(s, &v, nullptr, m)) return nullptr;
  return a;
}

SyncMark* insert_record_before(Stream s, SyncMark* m, const std::uint8_t* record) {
  SyncMark* a = mark_before(s, m);
  if (a == nullptr) return nullptr;
  const TypedRef whole{const_cast<std::uint8_t*>(record), static_cast<std::int16_t>(index_of(s)),
                       0};
  return vnew_token(s, a, m, whole) ? a : nullptr;
}

void project_before_mark(SyncMark* m, SyncMark* before, std::initializer_list<Stream> streams) {
  // Streams where m is already defined are skipped, so it keeps its place there.
  for (Stream s : streams) {
    if (!is_defined(m, s)) project_before(m, before, s);
  }
}

void project_everywhere(SyncMark* m) {
  for (int i = 0; i < kStreamCount; ++i) project_sync(m, stream_at(i));
}

std::uint8_t inp_value(const Token* t) {
  return *get_inp_name(const_cast<std::uint8_t*>(token_data(t)));
}

}  // namespace korvan
