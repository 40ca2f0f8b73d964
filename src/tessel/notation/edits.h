// Edits of the tessel, by stream, range and value.
//
//   write(Stream::AV, span(vars().phone_right, vars().phone_right + ms(30)), 50);
//   write(Stream::phone, span(l, r), "/k w/");
//   write(Stream::F0, point(at + ms(40)), target);
//   set(Stream::phone, Field::phone_transition, span(a, b), Transition::asp);
//
// Each sets the machine's LEFT and RIGHT from the range and calls the machine's edit, so it
// behaves exactly as that edit: the results are kDone, or kFailed when the range cannot be
// formed, and an edit that cannot go on aborts the rule program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "tessel/core/schema.h"
#include "tessel/machine/variables.h"
#include "tessel/notation/literals.h"
#include "tessel/notation/places.h"

namespace korvan {

// One int token (a duration, a track value) replaces what s holds in the range.
int write(Stream s, const Range& r, int value);
// A double is truncated toward zero.
int write(Stream s, const Range& r, double value);
// Phones, new marks between consecutive ones; no phones just empties the range.
int write(Stream s, const Range& r, const PhoneString& phones);
int write_letters(Stream s, const Range& r, const LetterString& letters);
// One token copied from a token variable, or made from an int or float variable.
int write(Stream s, const Range& r, const VarCell& var);

// Field f of every token of s in the range := value (a field of another type is left alone).
int set(Stream s, Field f, const Range& r, int value);
int set_enum(Stream s, Field f, const Range& r, std::uint8_t value);
template <class E>
requires std::is_enum_v<E>
int set(Stream s, Field f, const Range& r, E value) {
  return set_enum(s, f, r, static_cast<std::uint8_t>(value));
}

// Deletes the tokens of s in the range.
int erase(Stream s, const Range& r);

// The milliseconds of `Ms` from a to b; kNoDuration (duration.h) when they cannot be measured.
std::int32_t duration(const Position& a, const Position& b);
// Rescales the `Ms` tokens of the range to add up to total ms.
int set_duration(const Range& r, std::int32_t total);

// A new mark of s immediately left of `right` (right of `left`), the token beside it staying on
// the far side. Aborts when it cannot be made.
SyncMark* split_before(Stream s, const Position& right);
SyncMark* split_after(Stream s, const Position& left);

// The marks LEFT and RIGHT stand on after the last edit: around the token it inserted (for
// several, LEFT is left of the last one), the pair of marks of a point target, or, after a
// split, the new mark and its neighbour.
SyncMark* edited_left();
SyncMark* edited_right();

// m becomes defined in each stream where it is not yet, between its neighbours there.
void project(SyncMark* m, std::initializer_list<Stream> streams);

}  // namespace korvan
