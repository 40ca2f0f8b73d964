// Mark records, numbers, neighbours and flags.
//
// Numbers: a freed mark's number goes on a free list and is handed to the next new mark, so
// numbers stay small, unique among live marks and fixed for a mark's life. A reset starts again
// at 1, which makes ^left 1 and ^right 2.
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "tessel/core/heap.h"
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

// Numbers come from two sources: `free` serves as a stack of returned numbers and `next` is the
// lowest number not handed out since the last reset. alloc_sync_mark looks at the stack first and
// release_element pushes onto it. With marks 1, 2 and 3 made and 2 released, the next mark gets 2
// and `next` stays at 4.
struct MarkNumbers {
  std::vector<std::uint16_t> free;
  std::uint16_t next = 1;
};

MarkNumbers mark_numbers;

MarkNumbers& numbers() { return mark_numbers; }

// Does double duty: sync_number gives it for null, and `next` stops on reaching it, so 0xFFFE is
// the highest number a mark can get.
constexpr std::uint16_t kNoNumber = 0xFFFF;

}  // namespace

// Marks still alive keep their numbers, so call this only when none are left; otherwise new marks
// would repeat them.
void reset_mark_numbers() {
  numbers().free.clear();
  numbers().next = 1;
}

SyncMark* alloc_sync_mark() {
  MarkNumbers& n = numbers();
  // Tested before the heap is asked, so that this failure leaves no block to give back. Once
  // `next` has run out, released numbers still serve.
  if (n.free.empty() && n.next == kNoNumber) {
    report_error("HEAP", "Tessel heap can not get memory");
    return nullptr;
  }
  auto* m = static_cast<SyncMark*>(heap_alloc(sizeof(SyncMark)));
  if (m == nullptr) return nullptr;
  std::memset(static_cast<void*>(m), 0, sizeof(SyncMark));
  m->flags = kSingleStream;
  // A number is taken only after the allocation has succeeded, so a failed one uses none up.
  if (n.free.empty()) {
    m->number = n.next++;
  } else {
    m->number = n.free.back();
    n.free.pop_back();
  }
  return m;
}

// Header and record share one block whose size depends on s, so one free releases both.
Token* alloc_token(Stream s) {
  return static_cast<Token*>(heap_alloc(sizeof(Token) + record_size(s)));
}

// Nothing is unlinked here: the neighbours in the streams and on the spine must have let go of the
// element already. Releasing a mark twice would put its number on the list twice and give two
// later marks the same one.
void release_element(Link element) {
  if (SyncMark* m = element.mark()) {
    // The number is read before the block is freed, as the mark may not be touched afterwards.
    numbers().free.push_back(m->number);
    free_tessel_object(m);
  } else if (Token* t = element.token()) {
    free_tessel_object(t);
  }
}

int sync_number(const SyncMark* m) {
  if (m == nullptr) return kNoNumber;
  // The chunk is examined before m->number is read, so a stale mark is reported and not read.
  const int where = object_chunk_state(m);
  if (where == -1) {
    report_error("ABSOLUTE-SYNC", "Error accessing sync - can not find it");
    return -1;
  }
  if (where == -2) {
    report_error("ABSOLUTE-SYNC", "Error accessing sync - not active");
    return -2;
  }
  return m->number;
}

// Unlike sync_number this makes no chunk check, so m must be live. Numbers fit in 16 bits and
// cannot meet the 32-bit null key.
std::uint32_t sync_key(const SyncMark* m) { return m == nullptr ? 0xFFFFFFFFu : m->number; }

SyncMark* prev_sync(const SyncMark* m, Stream s) {
  const Link l = left_link(m, s);
  if (Token* t = l.token()) return t->left;
  return l.mark();
}

SyncMark* next_sync(const SyncMark* m, Stream s) {
  const Link l = right_link(m, s);
  if (Token* t = l.token()) return t->right;
  return l.mark();
}

SyncMark* gap_start(SyncMark* m, Stream s) {
  while (SyncMark* left = left_link(m, s).mark()) m = left;
  return m;
}

SyncMark* gap_end(SyncMark* m, Stream s) {
  while (SyncMark* right = right_link(m, s).mark()) m = right;
  return m;
}

bool has_boundary_bit(const SyncMark* m, Stream s) { return (m->boundary & stream_bit(s)) != 0; }
void set_boundary_bit(SyncMark* m, Stream s) { m->boundary |= stream_bit(s); }
void clear_boundary_bit(SyncMark* m, Stream s) { m->boundary &= ~stream_bit(s); }
bool is_nonsequential(const SyncMark* m) { return (m->flags & kNonsequential) != 0; }
void set_nonsequential(SyncMark* m) { m->flags |= kNonsequential; }
void clear_nonsequential(SyncMark* m) { m->flags &= ~kNonsequential; }
bool is_single_stream(const SyncMark* m) { return (m->flags & kSingleStream) != 0; }
void set_single_stream(SyncMark* m) { m->flags |= kSingleStream; }
void clear_single_stream(SyncMark* m) { m->flags &= ~kSingleStream; }
bool is_nonseq_only(const SyncMark* m) { return (m->flags & kNonseqOnly) != 0; }
void set_nonseq_only(SyncMark* m) { m->flags |= kNonseqOnly; }
void clear_nonseq_only(SyncMark* m) { m->flags &= ~kNonseqOnly; }

void set_left_link(SyncMark* m, Stream s, Link x) { m->links[index_of(s)].left = x; }
void set_right_link(SyncMark* m, Stream s, Link x) { m->links[index_of(s)].right = x; }
void set_spine_left(SyncMark* m, SyncMark* x) { m->spine_left = x; }
void set_spine_right(SyncMark* m, SyncMark* x) { m->spine_right = x; }

namespace {

// Place numbers are kPlaceStep apart when the spine is numbered afresh; its last mark (^right)
// stays at kPlaceEnd, far beyond, so that marks added before it find room for a long time.
constexpr std::uint64_t kPlaceStep = std::uint64_t{1} << 32;
// 2^63 is 2^31 steps of 2^32, so a fresh numbering runs into it only after some two billion marks.
constexpr std::uint64_t kPlaceEnd = std::uint64_t{1} << 63;

// Starts from any mark on the spine and rewinds to the first, so m must be linked in before the
// call to get a place itself. Three marks get 2^32, 2 * 2^32 and 2^63.
void number_spine(SyncMark* m) {
  while (m->spine_left != nullptr) m = m->spine_left;
  std::uint64_t place = kPlaceStep;
  for (; m != nullptr; m = m->spine_right, place += kPlaceStep) {
    // The last mark jumps to kPlaceEnd only while that is still ahead; otherwise it takes the next
    // step, so places keep rising.
    m->spine_place = m->spine_right == nullptr && place < kPlaceEnd ? kPlaceEnd : place;
  }
}

// m's place between its spine neighbours: a step right of the left one, or halfway when they
// are closer than two steps.
void take_place(SyncMark* m) {
  const SyncMark* l = m->spine_left;
  const SyncMark* r = m->spine_right;
  const std::uint64_t low = l != nullptr ? l->spine_place : 0;
  // A mark put after the last one sees an upper bound of 2^63 + 2^62, which leaves room beyond
  // kPlaceEnd and still fits in 64 bits.
  const std::uint64_t high = r != nullptr ? r->spine_place : kPlaceEnd + kPlaceEnd / 2;
  // The first test guards the unsigned subtraction, which would wrap. A gap of 1 holds no free
  // number, while a gap of 2 holds one: between 10 and 12 the mark gets 11.
  if (high <= low || high - low < 2) return number_spine(m);
  m->spine_place = low + std::min((high - low) / 2, kPlaceStep);
}

}  // namespace

// m must be off the spine, since its old neighbours are not updated. r->spine_right is overwritten
// last because the lines before it still need the old neighbour, and take_place needs both of m's
// links set.
void spine_insert_after(SyncMark* m, SyncMark* r) {
  m->spine_left = r;
  m->spine_right = r->spine_right;
  if (r->spine_right) r->spine_right->spine_left = m;
  r->spine_right = m;
  take_place(m);
  ++tessel_state().spine_changes;
}

// The mirror of spine_insert_after. Before a first mark at 2^32 the lower bound is 0, so m gets
// 2^31.
void spine_insert_before(SyncMark* m, SyncMark* q) {
  m->spine_right = q;
  m->spine_left = q->spine_left;
  if (q->spine_left) q->spine_left->spine_right = m;
  q->spine_left = m;
  take_place(m);
  ++tessel_state().spine_changes;
}

// The outer links are not written and must already be null, as in new marks, because number_spine
// walks until it meets null.
void spine_start(SyncMark* left, SyncMark* right) {
  left->spine_right = right;
  right->spine_left = left;
  left->spine_place = kPlaceStep;
  right->spine_place = kPlaceEnd;
}

// A mark alone, with no neighbour on either side, counts as off the spine.
bool on_spine(const SyncMark* m) { return m->spine_left != nullptr || m->spine_right != nullptr; }

// m keeps its old spine_place, which means nothing until an insertion sets it again. The change
// counter rises even if m was not on the spine.
void spine_unlink(SyncMark* m) {
  if (m->spine_left) m->spine_left->spine_right = m->spine_right;
  if (m->spine_right) m->spine_right->spine_left = m->spine_left;
  m->spine_left = m->spine_right = nullptr;
  ++tessel_state().spine_changes;
}

int defined_count(const SyncMark* m) { return std::popcount(m->defined); }

// Derives both flags afresh from `defined`. A mark defined nowhere loses single_stream, which
// alloc_sync_mark had set, and gains nonseq_only, since no sequential stream speaks against it.
void recompute_mark_flags(SyncMark* m) {
  if (defined_count(m) == 1) {
    set_single_stream(m);
  } else {
    clear_single_stream(m);
  }
  // With defined 0b0110 and nonseq_streams 0b0100, 0b0010 remains: a sequential stream, so the
  // flag is cleared.
  if ((m->defined & ~tessel_state().nonseq_streams) == 0) {
    set_nonseq_only(m);
  } else {
    clear_nonseq_only(m);
  }
}

}  // namespace korvan
