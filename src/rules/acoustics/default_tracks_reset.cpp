// The start of the parameter streams, once the material before the utterance has been deleted:
// the amplitude and time streams get a defined first value at tessel_start, and every other
// parameter stream loses the empty stretch it begins with, so that its first token reaches back
// and the renderer has a value to start from.
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/default_tracks.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// A 0 token from tessel_start to the stream's next mark, when the stream begins empty.
void zero_start(Stream s) {
  SyncMark* start = vars().tessel_start;
  if (!is_defined(start, s)) return;
  if (SyncMark* next = right_link(start, s).mark()) write(s, span(start, next), 0);
}

// The last mark of the empty stretch a stream begins with; null when it begins with a token or
// holds none.
SyncMark* end_of_leading_gap(Stream s) {
  SyncMark* start = vars().tessel_start;
  if (!is_defined(start, s) || !right_link(start, s).is_mark()) return nullptr;
  SyncMark* m = start;
  while (right_link(m, s).is_mark()) m = right_link(m, s).mark();
  return right_link(m, s).is_token() ? m : nullptr;
}

void drop_leading_gap(Stream s) {
  SyncMark* m = end_of_leading_gap(s);
  if (m == nullptr) return;
  erase(s, span(vars().tessel_start, m));
  machine_state().left = Position(m).timepoint();
  delete_left_sync(s);
}

}  // namespace

int reset_param_streams() {
  Procedure proc;
  if (!proc) return kFailed;
  for (Stream s : {Stream::AV, Stream::AF, Stream::AH}) zero_start(s);
  for (Stream s : {Stream::FNZ, Stream::FNP, Stream::F1,  Stream::F2,  Stream::F3,  Stream::F4,
                   Stream::F5,  Stream::B1,  Stream::B2,  Stream::B3,  Stream::B4,  Stream::B5,
                   Stream::DI,  Stream::AB,  Stream::A1F, Stream::A2F, Stream::A3F, Stream::A4F,
                   Stream::A5F, Stream::TL,  Stream::OQ,  Stream::FL,  Stream::F0}) {
    drop_leading_gap(s);
  }
  // The tracheal streams too; their last empty mark is never tessel_start itself.
  for (Stream s : {Stream::FTP, Stream::FTZ}) drop_leading_gap(s);
  zero_start(Stream::Ms);
  return proc.done(kDone);
}

int merge_equal_values() {
  Procedure proc;
  if (!proc) return kFailed;
  for (Stream s : {Stream::AV,  Stream::AH,  Stream::AF, Stream::FNZ, Stream::FNP, Stream::B1,
                   Stream::B2,  Stream::B3,  Stream::B4, Stream::B5,  Stream::F1,  Stream::F2,
                   Stream::F3,  Stream::F4,  Stream::F5, Stream::A1F, Stream::A2F, Stream::A3F,
                   Stream::A4F, Stream::A5F, Stream::TL, Stream::AB}) {
    Token* t = first_token_right(s, nearest_right(s, vars().tessel_start), nullptr);
    while (t != nullptr) {
      Token* last = t;
      Token* next = right_link(t->right, s).token();
      while (next != nullptr && token_int(next) == token_int(t)) {
        last = next;
        next = right_link(next->right, s).token();
      }
      Mark after = last->right;
      if (last != t) write(s, span(t->left, last->right), token_int(t));
      t = first_token_right(s, after, nullptr);
    }
  }
  return proc.done(kDone);
}

int scale_defined_durations(double factor, SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  if (from == nullptr || to == nullptr) return proc.done(kFailed);
  for (TokenAt t :
       tokens(Stream::Ms, nearest_right(Stream::Ms, from), nearest_left(Stream::Ms, to))) {
    if (token_int(t.token) != kGapInt)
      set_token_int(t.token, track_value(token_int(t.token) * factor));
  }
  return proc.done(kDone);
}

int abs_value(int* n) {
  Procedure proc;
  if (!proc) return kFailed;
  if (n != nullptr && *n < 0) *n = -*n;
  return proc.done(kDone);
}

}  // namespace korvan
