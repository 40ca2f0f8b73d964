// The tessel: 39 parallel streams of tokens aligned by shared sync marks.
//
// Every stream is a chain from ^left to ^right through the marks defined in it; between two
// consecutive marks of a stream lies one token or nothing. A mark keeps, for each stream, a left
// and a right Link: in a stream where it is defined each link points to the token beside it or,
// when no token lies there, straight to the neighbouring mark; in any other stream both are null.
// A token points to the marks on either side. A link says by itself which kind of element it
// reaches (a tag bit), so walking a stream never touches the target to learn its kind.
//
// The "defined" and "boundary" bits of a mark are one 64-bit set each, bit s for stream s.
// In spine mode every mark also sits on the spine, one chain of all marks in their global order;
// a mark whose place there cannot be decided is flagged nonsequential.
//
// All marks and tokens live on the tessel heap (heap.h) and are discarded together by
// tessel_reset. Single-threaded.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"

namespace korvan {

struct SyncMark;
struct Token;

// One link of a mark in a stream: a token, a mark, or nothing.
class Link {
 public:
  constexpr Link() = default;
  Link(SyncMark* m) : bits_(reinterpret_cast<std::uintptr_t>(m)) {}  // NOLINT: implicit
  Link(Token* t)                                                     // NOLINT: implicit
      : bits_(t ? reinterpret_cast<std::uintptr_t>(t) | kTokenBit : 0) {}

  bool is_null() const { return bits_ == 0; }
  bool is_mark() const { return bits_ != 0 && (bits_ & kTokenBit) == 0; }
  bool is_token() const { return (bits_ & kTokenBit) != 0; }
  // The target as a mark (null when it is a token or nothing).
  SyncMark* mark() const { return is_mark() ? reinterpret_cast<SyncMark*>(bits_) : nullptr; }
  // The target as a token (null when it is a mark or nothing).
  Token* token() const {
    return is_token() ? reinterpret_cast<Token*>(bits_ & ~kTokenBit) : nullptr;
  }
  friend bool operator==(Link a, Link b) { return a.bits_ == b.bits_; }

 private:
  static constexpr std::uintptr_t kTokenBit = 1;
  std::uintptr_t bits_ = 0;
};

struct StreamLinks {
  Link left;
  Link right;
};

// Flags of a mark (SyncMark::flags).
enum MarkFlag : std::uint8_t {
  kSingleStream = 1,   // defined in exactly one stream
  kNonseqOnly = 2,     // defined only in nonseq streams
  kNonsequential = 4,  // its place on the spine is undecided
};

// Work flags (SyncMark::work): clear whenever no operation runs; vcheck reports any left set.
enum WorkFlag : std::uint8_t {
  kLObs = 1,
  kRObs = 2,
  kProcessed = 4,
  kSearchDone = 8,      // projection search: this mark has been queued
  kSearchRetired = 16,  // projection search: this candidate is out of the race
};

struct SyncMark {
  std::uint64_t defined;   // bit s: defined in stream s
  std::uint64_t boundary;  // bit s: boundary bit of stream s, set by rules
  SyncMark* spine_left;
  SyncMark* spine_right;
  std::uint64_t spine_place;  // grows from left to right along the spine (marks.h)
  SyncMark* queue_link;       // projection search queue
  SyncMark* search_link;      // projection search walker
  SyncMark* l_link;           // work references
  SyncMark* r_link;
  std::uint16_t number;  // unique among live marks; ^left is 1, ^right 2
  std::uint8_t flags;    // MarkFlag
  std::uint8_t work;     // WorkFlag
  StreamLinks links[kStreamCount];
};

// A token: the marks on either side of it in its stream, then the stream's packed record.
struct Token {
  SyncMark* left;
  SyncMark* right;
};

inline std::uint8_t* token_data(Token* t) { return reinterpret_cast<std::uint8_t*>(t + 1); }
inline const std::uint8_t* token_data(const Token* t) {
  return reinterpret_cast<const std::uint8_t*>(t + 1);
}

// The schema's value routines applied to a token's record.
inline int token_is_gap(Stream s, const Token* t) { return record_is_gap(s, token_data(t)); }
inline int time_token_value(Stream s, const Token* t) {
  return record_time_value(s, token_data(t));
}
inline const char* format_field_value(Stream s, const Token* t, int f) {
  return format_record_field(s, token_data(t), f);
}

constexpr std::uint64_t stream_bit(Stream s) { return std::uint64_t{1} << index_of(s); }

// The tessel's switches and end marks (one instance, reached through tessel_state()).
struct TesselState {
  SyncMark* left = nullptr;   // ^left
  SyncMark* right = nullptr;  // ^right
  bool order_checking = true;
  bool projection = true;
  bool spine_mode = false;
  bool empty = true;
  std::uint16_t spine_changes = 0;   // bumped by every change of the spine
  std::uint64_t nonseq_streams = 0;  // bit s: s is a nonseq stream
  std::uint8_t selection[kStreamCount] = {};
  int selection_count = 0;
};

TesselState& tessel_state();
// The end marks of the tessel.
inline SyncMark* left_end() { return tessel_state().left; }
inline SyncMark* right_end() { return tessel_state().right; }

inline bool is_defined(const SyncMark* m, Stream s) { return (m->defined & stream_bit(s)) != 0; }
inline Link left_link(const SyncMark* m, Stream s) { return m->links[index_of(s)].left; }
inline Link right_link(const SyncMark* m, Stream s) { return m->links[index_of(s)].right; }
inline bool is_nonseq_stream(Stream s) {
  return (tessel_state().nonseq_streams & stream_bit(s)) != 0;
}

// Spine mode may only be switched on while the tessel is empty: returns 0 (and changes nothing)
// otherwise. It is never switched off.
int set_spine_mode();
void set_order_checking(bool on);
void set_nonseq_stream(Stream s, bool on);

}  // namespace korvan
