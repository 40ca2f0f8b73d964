// The access layer: marks, elements, stream texts and single edits by stream number.
#include "tessel/core/access.h"

#include <bit>
#include <cstring>

#include "tessel/core/edit.h"
#include "tessel/core/hooks.h"
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"

namespace korvan {
namespace {

// Walks s leftwards from the element start; 1 when it meets a.
int walk_left_meets(Link start, const SyncMark* a, Stream s) {
  // Tokens are left through their own left field and marks through their link in s. start itself
  // is compared too, so a direct neighbour counts.
  for (Link e = start; !e.is_null();) {
    if (Token* t = e.token()) {
      e = t->left;
      continue;
    }
    if (e.mark() == a) return 1;
    e = left_link(e.mark(), s);
  }
  return 0;
}

bool is_field_equal(Stream s, int f, const std::uint8_t* l, const std::uint8_t* r) {
  const FieldDescriptor& d = stream_descriptor(s).fields[f];
  // Reals compare by value, so 0.0 equals -0.0 and a NaN differs from itself; the other types
  // compare byte by byte. memcpy keeps the read valid at any offset.
  if (d.type == FieldType::real) {
    double a;
    double b;
    std::memcpy(&a, l + d.offset, sizeof a);
    std::memcpy(&b, r + d.offset, sizeof b);
    return a == b;
  }
  return std::memcmp(l + d.offset, r + d.offset, field_width(d.type)) == 0;
}

}  // namespace

// Strict order: a mark does not precede itself. The spine decides when it is in use and both marks
// are sequential, then a stream that defines both, then a stream of a alone.
int plain_precedes(SyncMark* a, SyncMark* b) {
  if (a == b) return 0;
  const TesselState& t = tessel_state();
  if (t.spine_mode && !is_nonsequential(a) && !is_nonsequential(b)) {
    for (const SyncMark* x = b->spine_left; x != nullptr; x = x->spine_left) {
      if (x == a) return 1;
    }
    return 0;
  }
  if (const std::uint64_t both = a->defined & b->defined; both != 0) {
    // Takes the highest stream defining both marks: shared bits 0b1010 give stream 3.
    const Stream s = stream_at(63 - std::countl_zero(both));
    return walk_left_meets(left_link(b, s), a, s);
  }
  if (a->defined == 0) return 0;
  const Stream s = stream_at(std::countr_zero(a->defined));
  // No stream defines both here, so b has no links in s, and the walk starts from its left
  // neighbour there.
  return walk_left_meets(sync_neighbour(Side::left, true, b, s), a, s);
}

SyncMark* tessel_left() { return tessel_state().left; }
SyncMark* tessel_right() { return tessel_state().right; }
SyncMark* next_in(Stream s, const SyncMark* m) { return next_sync(m, s); }
SyncMark* prev_in(Stream s, const SyncMark* m) { return prev_sync(m, s); }
int has_token_right(Stream s, const SyncMark* m) { return right_link(m, s).is_mark() ? 0 : 1; }
int has_token_left(Stream s, const SyncMark* m) { return left_link(m, s).is_mark() ? 0 : 1; }
Link right_element(Stream s, const SyncMark* m) { return right_link(m, s); }
Link left_element(Stream s, const SyncMark* m) { return left_link(m, s); }

SyncMark* defined_or_next(Stream s, SyncMark* m) { return is_defined(m, s) ? m : next_sync(m, s); }

SyncMark* defined_or_prev(Stream s, SyncMark* m) { return is_defined(m, s) ? m : prev_sync(m, s); }

int same_mark(const SyncMark* a, const SyncMark* b) { return a == b ? 1 : 0; }

int precedes(SyncMark* a, SyncMark* b) {
  const TesselHooks& h = tessel_hooks();
  // An installed hook replaces the built-in order, also for get_stream_text, which asks through
  // this function.
  return h.precedes ? h.precedes(a, b) : plain_precedes(a, b);
}

int is_sync_defined(Stream s, const SyncMark* m) { return is_defined(m, s) ? 1 : 0; }

char* get_stream_text(Stream s, SyncMark* a, SyncMark* b, char* buffer, std::size_t n) {
  // A zero-sized buffer cannot hold even the closing NUL.
  if (n == 0 || !precedes(a, b)) return nullptr;
  std::size_t used = 0;
  // used + 1 < n keeps a byte for the NUL: with n = 4, "abcd" is cut to "abc". A null x means the
  // stream ended before b.
  for (SyncMark* x = a; x != nullptr && x != b && used + 1 < n; x = next_sync(x, s)) {
    const Token* t = right_link(x, s).token();
    if (t == nullptr) continue;
    for (const char* c = format_record_field(s, token_data(t), 0); *c && used + 1 < n; ++c) {
      buffer[used++] = *c;
    }
  }
  buffer[used] = '\0';
  return buffer;
}

int tokens_agree_around(Stream s, const SyncMark* m) {
  const TesselState& st = tessel_state();
  // The outermost marks are real ends of the stream, so they never count as separating nothing.
  if (m == st.left || m == st.right) return 0;
  const Token* l = left_link(m, s).token();
  const Token* r = right_link(m, s).token();
  if (l == nullptr || r == nullptr) return 1;
  if (!is_time_stream(s)) {
    if (std::strcmp(format_record_field(s, token_data(l), 0), "GAP") != 0) return 0;
    if (std::strcmp(format_record_field(s, token_data(r), 0), "GAP") != 0) return 0;
  }
  // Field 0 is left out. Outside time streams it was just checked to be GAP, and in time streams
  // it may differ, since merge_tokens_around adds the two time values.
  for (int f = 1; f < get_field_count(s); ++f) {
    if (!is_field_equal(s, f, token_data(l), token_data(r))) return 0;
  }
  return 1;
}

SyncMark* new_sync_beside(Stream s, SyncMark* m, bool left) {
  SyncMark* made = left ? vnew_sync(s, left_link(m, s), m) : vnew_sync(s, m, right_link(m, s));
  if (made == nullptr) return nullptr;
  // made serves only as the success test; the new mark is read back as m's neighbour in s.
  return left ? prev_sync(m, s) : next_sync(m, s);
}

int insert_token_before(Stream s, const void* value, const char* text, SyncMark* m) {
  SyncMark* a = prev_sync(m, s);
  if (a == nullptr) return 0;
  // Only the exact text "GAP" sets the flag; null text leaves it 0.
  const std::uint8_t gap = text != nullptr && std::strcmp(text, "GAP") == 0 ? 1 : 0;
  const TypedRef ref{const_cast<void*>(value), static_cast<std::int16_t>(stream_value_type(s)),
                     gap};
  return vnew_token(s, a, m, ref);
}

int insert_symbols(Stream s, SyncMark* m, const char* text) {
  const StreamDescriptor& d = stream_descriptor(s);
  if (!d.single_char || !is_name_valued_field(s, 0)) return 0;
  // A token already touching m is first cut off by a new mark, so that the first symbol has an
  // empty place to go.
  if (left_link(m, s).is_token() && new_sync_beside(s, m, true) == nullptr) return 0;
  // For "ab", a goes in before m, a new mark then separates it from m, and b fills the space
  // between that mark and m. A 0 partway leaves the symbols already inserted in the stream.
  for (const char* c = text; *c; ++c) {
    int value = -1;
    // Stops at the first value whose name is exactly this one character, so longer names never
    // match.
    for (int v = 0; v < d.fields[0].value_count && value < 0; ++v) {
      const char* name = d.fields[0].value_names[v];
      if (name[0] == *c && name[1] == '\0') value = v;
    }
    if (value < 0) return 0;
    const std::uint8_t byte = static_cast<std::uint8_t>(value);
    const std::int16_t word = static_cast<std::int16_t>(value);
    // The pointer must lead to a value as wide as field 0's type: one byte for enum8, two bytes
    // otherwise.
    const void* v = d.fields[0].type == FieldType::enum8 ? static_cast<const void*>(&byte) : &word;
    if (!insert_token_before(s, v, nullptr, m)) return 0;
    // No mark follows the last symbol, so its token ends directly at m.
    if (c[1] != '\0' && new_sync_beside(s, m, true) == nullptr) return 0;
  }
  return 1;
}

int set_field_left_of(Stream s, int f, const void* value, SyncMark* m) {
  // The range runs from the nearest mark of s left of m up to m, so it covers the token that ends
  // at m.
  set_field_in_range(s, f, prev_sync(m, s), m, value);
  return 1;
}

int delete_tokens(Stream s, SyncMark* a, SyncMark* b) {
  vdelete_range(s, a, b);
  return 1;
}

// Neighbouring tokens are merged first, and 0 comes back if they cannot be. The null target is
// what redirect_pointers receives when m leaves its last stream.
int remove_sync(Stream s, SyncMark* m) { return vremove_sync(s, m, nullptr); }
int empty_stream_checked(Stream s) { return empty_stream(s) ? 1 : 0; }

int project_beside(SyncMark* m, Stream s, SyncMark* p, bool before) {
  if (m == nullptr || p == nullptr) return 0;
  return before ? project_before(m, p, s) : project_after(m, p, s);
}

const char* var_slot_text(const std::uint8_t* list, int i) {
  const TesselHooks& h = tessel_hooks();
  // Skips the header: reference 0 is at bytes 2 and 3, reference 3 at bytes 8 and 9. Without a
  // hook or a slot the text is empty, never null.
  const std::uint8_t* ref = list + 2 + 2 * i;
  const char* slot = h.var_slot_address ? h.var_slot_address(ref[0], ref[1], nullptr) : nullptr;
  return slot ? slot : "";
}

void* var_ref_target(const std::uint8_t* list, int i) {
  const TesselHooks& h = tessel_hooks();
  const std::uint8_t* ref = list + 2 + 2 * i;
  void* cell = h.var_cell ? h.var_cell(ref[0], ref[1], nullptr) : nullptr;
  if (cell == nullptr) return nullptr;
  void* target;
  // The cell holds a pointer, which is copied out bytewise so that the cell needs no particular
  // alignment or type.
  std::memcpy(&target, cell, sizeof target);
  return target;
}

int var_ref_half(const std::uint8_t* ref) {
  if (ref == nullptr) return 0;
  // Bytes 1 and 4 make 260, halved to 130; an odd value loses its lowest bit.
  return ((ref[0] << 8) | ref[1]) / 2;
}

int select_streams(const int* streams, int count) {
  TesselState& t = tessel_state();
  // Both sets are cleared before the loop so that no stream of an earlier selection survives.
  t.nonseq_streams = 0;
  clear_stream_selection();
  for (int i = 0; i < count; ++i) {
    // Numbers outside the stream range are skipped without a report, and the result is 0 in every
    // case, so it says nothing about success.
    if (streams[i] < 0 || streams[i] >= kStreamCount) continue;
    set_nonseq_stream(stream_at(streams[i]), true);
    select_stream(stream_at(streams[i]));
  }
  return 0;
}

}  // namespace korvan
