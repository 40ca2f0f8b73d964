// Scans: matching a pattern from a sync mark, stepping the machine's cursor.
//
//   if (SyncMark* e = letters(start).right("{blank}+")) ...   // behind a run of blanks
//   if (letters(l).left("^{con}")) ...                          // a consonant starts the root
//
// A scan is guarded from its first step, so a start mark that is defined in a boundary stream
// already stops it; letters_from(m) exempts that first step, for matching the letters that
// begin at a boundary. The result is the mark behind the match (in the scan direction), or null.
#pragma once

#include "tessel/notation/match.h"

namespace korvan {

template <Stream S>
class Scan {
 public:
  Scan(SyncMark* from, bool fresh) : from_(from), fresh_(fresh) {}

  SyncMark* right(const BasicPattern<S>& p) const { return run(p, Direction::rightwards); }
  SyncMark* left(const BasicPattern<S>& p) const { return run(p, Direction::leftwards); }

 private:
  SyncMark* run(const BasicPattern<S>& p, Direction d) const {
    if (from_ == nullptr || !is_defined(from_, S)) return nullptr;
    MatchCursor c{from_, S, d, static_cast<std::uint8_t>(fresh_ ? 1 : 0)};
    return match_pattern(p, c) ? c.mark : nullptr;
  }

  SyncMark* from_;
  bool fresh_;
};

inline Scan<Stream::inp> letters(SyncMark* m) { return {m, false}; }
inline Scan<Stream::inp> letters_from(SyncMark* m) { return {m, true}; }
inline Scan<Stream::phone> phones(SyncMark* m) { return {m, false}; }
inline Scan<Stream::phone> phones_from(SyncMark* m) { return {m, true}; }

}  // namespace korvan
