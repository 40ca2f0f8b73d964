/*
 * Turns edits given as stream, range and value into calls of the machine's edit operations. Most
 * functions first load the range into the machine's LEFT and RIGHT, then pass its mode and the
 * value on, and convert the outcome with rule_result. LEFT and RIGHT are shared state that the
 * edits move, and the split functions and edited_left and edited_right read their answers from
 * there.
 */
#include "tessel/notation/edits.h"

#include "tessel/machine/edits.h"
#include "tessel/machine/literals.h"
#include "tessel/machine/number.h"
#include "tessel/machine/state.h"
#include "tessel/notation/procedure.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

// Must run before the edit, which gets just the mode as an argument and takes its end points from
// LEFT and RIGHT.
RangeMode use(const Range& r) {
  MachineState& m = machine_state();
  m.left = r.left.timepoint();
  m.right = r.right.timepoint();
  return r.mode;
}

// Two bytes, big-endian sign and magnitude, as the machine's int literals are written. The value
// is first wrapped to 16 bits, as an int token stores it.
struct IntLiteral {
  // The top bit of the first byte is the sign: -300 has magnitude 0x012C and becomes 0x81, 0x2C.
  // 40000 wraps to -25536 and becomes 0xE3, 0xC0.
  explicit IntLiteral(int value) {
    int v = static_cast<std::int16_t>(value);
    int magnitude = v < 0 ? -v : v;
    bytes[0] = static_cast<std::uint8_t>(((magnitude >> 8) & 0x7F) | (v < 0 ? 0x80 : 0));
    bytes[1] = static_cast<std::uint8_t>(magnitude & 0xFF);
  }
  std::uint8_t bytes[2];
};

}  // namespace

int write(Stream s, const Range& r, int value) {
  IntLiteral lit(value);
  RangeMode mode = use(r);
  return rule_result(insert_ints(s, Bytes(lit.bytes, 2), mode));
}

int write(Stream s, const Range& r, double value) { return write(s, r, truncate_int(value)); }

int write(Stream s, const Range& r, const PhoneString& phones) {
  RangeMode mode = use(r);
  return rule_result(insert_string(s, Bytes(phones.values, phones.size), mode));
}

int write_letters(Stream s, const Range& r, const LetterString& letters) {
  RangeMode mode = use(r);
  return rule_result(insert_string(s, Bytes(letters.values, letters.size), mode));
}

int write(Stream s, const Range& r, const VarCell& var) {
  RangeMode mode = use(r);
  // The machine's operations take mutable cells, so constness is cast away here.
  return rule_result(insert_2ptv(s, const_cast<VarCell*>(&var), mode));
}

int set(Stream s, Field f, const Range& r, int value) {
  RangeMode mode = use(r);
  return rule_result(mark_v_int(s, index_of(f), value, mode));
}

int set_enum(Stream s, Field f, const Range& r, std::uint8_t value) {
  RangeMode mode = use(r);
  return rule_result(mark_v_char(s, index_of(f), value, mode));
}

int erase(Stream s, const Range& r) {
  RangeMode mode = use(r);
  return rule_result(delete_range(s, mode));
}

std::int32_t duration(const Position& a, const Position& b) {
  // The points are passed directly, not through use(), so this function itself does not set LEFT
  // or RIGHT.
  return dur(a.timepoint(), b.timepoint(), Stream::Ms);
}

int set_duration(const Range& r, std::int32_t total) {
  // The machine takes the target as a variable cell, so the total travels in a temporary float
  // one.
  FloatVar target;
  target.value = total;
  RangeMode mode = use(r);
  return rule_result(set_range_duration(Stream::Ms, &target, mode));
}

SyncMark* split_before(Stream s, const Position& right) {
  // A list holding just its type byte has no values, so the insertion makes a mark without adding
  // a token.
  const std::uint8_t empty_list[] = {static_cast<std::uint8_t>(ListType::integer)};
  machine_state().right = right.timepoint();
  insert_list_before_right(s, Bytes(empty_list, 1), RangeMode::two_point);
  // Read after the insertion, which leaves LEFT on the new mark; split_after mirrors this with
  // RIGHT.
  return machine_state().left.mark;
}

SyncMark* split_after(Stream s, const Position& left) {
  const std::uint8_t empty_list[] = {static_cast<std::uint8_t>(ListType::integer)};
  machine_state().left = left.timepoint();
  insert_list_after_left(s, Bytes(empty_list, 1), RangeMode::two_point);
  return machine_state().right.mark;
}

// Read these right after the edit, as the next one overwrites both.
SyncMark* edited_left() { return machine_state().left.mark; }
SyncMark* edited_right() { return machine_state().right.mark; }

void project(SyncMark* m, std::initializer_list<Stream> streams) {
  // A plain cell that carries m for this call; it is not on the pointer stack, so it would not
  // follow a redirected mark.
  PointerVar at;
  at.mark = m;
  project_ptr(StreamList(streams.begin(), streams.size()), &at);
}

}  // namespace korvan
