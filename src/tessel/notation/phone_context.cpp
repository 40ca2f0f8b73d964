/*
 * Finds a phone token between marks and answers tests by reading its data bytes. Neighbours are
 * fresh contexts built from the token's own marks, and a step past either end gives an empty
 * context. With no token, get returns 0 while the tests return false.
 */
#include "tessel/notation/phone_context.h"

#include "tessel/core/values.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/walk.h"

namespace korvan {
namespace {

constexpr Stream kPhone = Stream::phone;

// The first token met from m in the given direction across empty marks; null at the end.
Token* token_beside(SyncMark* m, bool rightwards) {
  while (m != nullptr && is_defined(m, kPhone)) {
    Link l = rightwards ? right_link(m, kPhone) : left_link(m, kPhone);
    if (l.is_token()) return l.token();
    m = l.mark();
  }
  return nullptr;
}

}  // namespace

// Narrows right_ to the token's own right mark, but left_ stays where the caller put it, even with
// empty marks in between; previous() therefore starts from token_->left. Without a token both
// marks stay as passed.
PhoneContext::PhoneContext(SyncMark* left, SyncMark* right) : left_(left), right_(right) {
  token_ = first_token_right(kPhone, left, right);
  if (token_ != nullptr) right_ = token_->right;
}

PhoneContext PhoneContext::current() {
  return PhoneContext(vars().phone_left.get(), vars().phone_right.get());
}

PhoneContext PhoneContext::previous() const {
  Token* t = token_ != nullptr ? token_beside(token_->left, false) : nullptr;
  return t != nullptr ? PhoneContext(t) : PhoneContext();
}

PhoneContext PhoneContext::next() const {
  Token* t = token_ != nullptr ? token_beside(token_->right, true) : nullptr;
  return t != nullptr ? PhoneContext(t) : PhoneContext();
}

// A 0 can also be a real value index, so stressed() and unstressed() check exists() first.
std::uint8_t PhoneContext::get(Field f) const {
  if (token_ == nullptr) return 0;
  return token_data(token_)[field_offset(kPhone, index_of(f))];
}

std::uint8_t PhoneContext::value() const { return get(Field::phone_name); }

bool PhoneContext::in(const PhoneString& set) const {
  if (token_ == nullptr) return false;
  std::uint8_t v = value();
  for (std::uint8_t p : set) {
    if (p == v) return true;
  }
  return false;
}

bool PhoneContext::is(const PhoneTest& test) const {
  if (token_ == nullptr) return false;
  // PhoneTest admits exactly one unrepeated step, so steps[0] is the whole test.
  const PatternStep& st = test.pattern.steps[0];
  std::uint8_t v =
      token_data(token_)[field_offset(kPhone, st.op == PatternOp::feature ? st.field : 0)];
  // Comparing with negated flips the answer: for "[^aoc]" on 'a', found is true and negated is
  // true, giving false.
  if (st.op != PatternOp::set) return (v == st.values[0]) != st.negated;
  bool found = false;
  for (int i = 0; i < st.count; ++i) found = found || st.values[i] == v;
  return found != st.negated;
}

bool PhoneContext::stressed() const {
  return exists() && get(Field::phone_stress) == static_cast<std::uint8_t>(Stress::stress1);
}

bool PhoneContext::unstressed() const {
  return exists() && get(Field::phone_stress) == static_cast<std::uint8_t>(Stress::stress0);
}

bool PhoneContext::starts(Stream b) const {
  return token_ != nullptr && gap_left_has(kPhone, token_->left, b);
}

bool PhoneContext::ends(Stream b) const {
  return token_ != nullptr && gap_right_has(kPhone, token_->right, b);
}

}  // namespace korvan
