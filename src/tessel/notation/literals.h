// Phone and letter literals, parsed while the rules are compiled.
//
// Every constructor here is consteval: a literal that names no phone or letter is a compile
// error, reported at the rule that wrote it. Values are the symbols' value indices in their
// stream (symbols.h), never character codes.
#pragma once

#include <cstdint>
#include <string_view>

#include "tessel/core/schema.h"
#include "tessel/core/symbols.h"

namespace korvan {

namespace literal_detail {

// The helpers below are constexpr so that the consteval constructors can call them with their
// arguments; every literal type reaches them only from a consteval constructor.
// Reached only during constant evaluation, where the throw stops the build with the message.
constexpr void compile_error(const char* message, bool reached = true) {
  if (reached) throw message;
}

// The value whose one-character name is c, the first one when two share it; 0 when none.
constexpr std::uint8_t symbol_value(const char* const* names, int count, char c) {
  for (int i = 1; i < count; ++i) {
    if (names[i][0] == c && names[i][1] == '\0') return static_cast<std::uint8_t>(i);
  }
  return 0;
}

constexpr std::uint8_t lookup_phone(char c) {
  std::uint8_t v = symbol_value(kPhoneNames, kPhoneCount, c);
  if (v == 0) compile_error("not a phone symbol");
  return v;
}

constexpr std::uint8_t lookup_letter(char c) {
  std::uint8_t v = symbol_value(kInpNames, kInpCharCount, c);
  if (v == 0) compile_error("not an input character");
  return v;
}

}  // namespace literal_detail

consteval std::uint8_t phone_value(char c) { return literal_detail::lookup_phone(c); }
consteval std::uint8_t letter_value(char c) { return literal_detail::lookup_letter(c); }

// One phone, written as its character where a phone is expected: `p.next() == 'r'`.
struct PhoneSym {
  consteval PhoneSym(char c) : value(phone_value(c)) {}  // NOLINT: implicit by design
  std::uint8_t value;
};

// A short sequence of values of one alphabet, as inserted or matched.
struct ValueString {
  static constexpr int kCapacity = 15;
  std::uint8_t size = 0;
  std::uint8_t values[kCapacity] = {};

  constexpr bool empty() const { return size == 0; }
  constexpr const std::uint8_t* begin() const { return values; }
  constexpr const std::uint8_t* end() const { return values + size; }

  constexpr void push(std::uint8_t v) {
    if (size == kCapacity) literal_detail::compile_error("literal too long");
    values[size++] = v;
  }
};

// "/t S/": phones between slashes, one character each; blanks only separate. "" is no phones.
struct PhoneString : ValueString {
  consteval PhoneString() = default;
  consteval PhoneString(const char* text) {  // NOLINT: implicit by design
    std::string_view s(text);
    if (s.empty()) return;
    if (s.size() < 2 || s.front() != '/' || s.back() != '/') {
      literal_detail::compile_error("a phone string is written between slashes");
    }
    for (char c : s.substr(1, s.size() - 2)) {
      if (c != ' ') push(literal_detail::lookup_phone(c));
    }
  }
};

// "ch": input characters in reading order.
struct LetterString : ValueString {
  consteval LetterString() = default;
  consteval LetterString(const char* text) {  // NOLINT: implicit by design
    for (const char* p = text; *p != '\0'; ++p) push(literal_detail::lookup_letter(*p));
  }
};

}  // namespace korvan
