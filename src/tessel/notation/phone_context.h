// Questions about one phone and what lies beside it.
//
//   PhoneContext p = PhoneContext::current();          // phone_left .. phone_right
//   if (p.previous().is("{stop}")) return 55;
//   if (p.ends(Stream::word) && p.next() == 'r') return 40;
//
// Neighbours are found across empty sync marks only (so across the transition interval after a
// phone), never across a phone token. A context with no phone (beyond either end) answers every
// question about the phone with false, so rows can be written without checking.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/literals.h"
#include "tessel/notation/pattern.h"
#include "tessel/notation/places.h"

namespace korvan {

// A test of one phone, written as one pattern element: "{stop}", "{~voic}", "[aoc]", "#".
struct PhoneTest {
  consteval PhoneTest(const char* text) : pattern(text) {  // NOLINT: implicit by design
    if (pattern.size != 1 || pattern.steps[0].repeat != Repeat::once) {
      literal_detail::compile_error("a phone test is one token test");
    }
    PatternOp op = pattern.steps[0].op;
    if (op != PatternOp::literal && op != PatternOp::set && op != PatternOp::feature) {
      literal_detail::compile_error("a phone test is a phone, a set or a feature");
    }
  }
  PhonePattern pattern;
};

class PhoneContext {
 public:
  PhoneContext() = default;
  // The phone token right of `left` (across empty marks), up to `right` (null: no limit); none
  // when only empty marks lie between them.
  PhoneContext(SyncMark* left, SyncMark* right);
  static PhoneContext current();

  bool exists() const { return token_ != nullptr; }
  explicit operator bool() const { return exists(); }
  SyncMark* left() const { return left_; }
  SyncMark* right() const { return right_; }
  Range span() const { return korvan::span(left_, right_); }
  const Token* token() const { return token_; }

  PhoneContext previous() const;
  PhoneContext next() const;

  std::uint8_t value() const;  // 0 (GAP) when there is no phone
  bool operator==(PhoneSym p) const { return exists() && value() == p.value; }
  bool in(const PhoneString& set) const;
  bool is(const PhoneTest& test) const;
  std::uint8_t get(Field f) const;  // an enumerated field; 0 without a phone
  // An enumerated field holds that value: p.has(Field::phone_transition, Transition::asp).
  template <class E>
  requires std::is_enum_v<E>
  bool has(Field f, E v) const { return exists() && get(f) == static_cast<std::uint8_t>(v); }

  bool stressed() const;    // stress1
  bool unstressed() const;  // stress0
  bool before_pause() const { return next() == '#'; }
  bool after_pause() const { return previous() == '#'; }

  // A mark defined in stream b lies in the phone-stream gap before (after) the phone.
  bool starts(Stream b) const;
  bool ends(Stream b) const;
  // The phone's own left mark is defined in b.
  bool on_mark_of(Stream b) const { return left_ != nullptr && is_defined(left_, b); }

 private:
  explicit PhoneContext(Token* t) : left_(t->left), right_(t->right), token_(t) {}

  SyncMark* left_ = nullptr;
  SyncMark* right_ = nullptr;
  Token* token_ = nullptr;
};

}  // namespace korvan
