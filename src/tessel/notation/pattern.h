// Patterns over letters and phones, compiled while the rules are compiled.
//
// A pattern literal ("[eiy]", "(it|ion|)$", "{vow}{con}+") is parsed by a consteval
// constructor into a flat array of steps, so a wrong letter, phone or feature name stops the
// build. The steps form a tree in prefix order: every step records how many steps it spans with
// its children, so the matcher can walk a sequence forwards (a rightwards scan) or backwards (a
// leftwards scan) without a second copy of the pattern. The syntax is in docs/writing-rules.md.
#pragma once

#include <cstdint>
#include <string_view>

#include "tessel/core/schema.h"
#include "tessel/notation/literals.h"

namespace korvan {

enum class PatternOp : std::uint8_t {
  literal,   // `count` tokens in a row, with the values values[0..count) in reading order
  set,       // one token whose value is among values[0..count)
  feature,   // one token whose field `field` has value values[0]
  any,       // any one token
  edge,      // no token can be crossed from here
  group,     // `count` branches follow, each a `branch` step and its sequence
  branch,    // one alternative of a group
  negation,  // the one element after it must not match; consumes nothing
};

enum class Repeat : std::uint8_t { once, star, plus };

struct PatternStep {
  static constexpr int kValues = 7;
  PatternOp op = PatternOp::any;
  Repeat repeat = Repeat::once;
  bool negated = false;    // set and feature: the token must not match
  std::uint8_t field = 0;  // feature: field number in the pattern's stream
  std::uint8_t size = 1;   // steps spanned, this one and its children
  std::uint8_t count = 0;  // set: values; group: branches
  std::uint8_t values[kValues] = {};
};

// The compiled pattern of one alphabet: S is Stream::inp or Stream::phone.
template <Stream S>
struct BasicPattern {
  static constexpr int kCapacity = 20;
  std::uint8_t size = 0;  // 0: the empty pattern, which always matches
  PatternStep steps[kCapacity] = {};

  constexpr bool empty() const { return size == 0; }

  consteval BasicPattern() = default;
  consteval BasicPattern(const char* text);  // NOLINT: implicit by design
};

using LetterPattern = BasicPattern<Stream::inp>;
using PhonePattern = BasicPattern<Stream::phone>;

namespace pattern_detail {

constexpr void fail(const char* message) { literal_detail::compile_error(message); }

constexpr std::uint8_t symbol(Stream s, char c) {
  return s == Stream::inp ? literal_detail::lookup_letter(c) : literal_detail::lookup_phone(c);
}

constexpr bool names_equal(const char* a, std::string_view b) { return std::string_view(a) == b; }

// A feature written "value" or "field=value": the first enumerated field of s (field 0 aside)
// that has such a value. Sets *field and returns the value index.
constexpr std::uint8_t feature_value(Stream s, std::string_view text, std::uint8_t* field) {
  std::string_view want_field;
  if (auto eq = text.find('='); eq != std::string_view::npos) {
    want_field = text.substr(0, eq);
    text = text.substr(eq + 1);
  }
  const auto& defs = schema_detail::kStreamFields[index_of(s)];
  for (std::size_t f = 1; f < defs.size(); ++f) {
    if (!want_field.empty() && !names_equal(defs[f].name, want_field)) continue;
    for (std::size_t v = 0; v < defs[f].value_names.size(); ++v) {
      if (names_equal(defs[f].value_names[v], text)) {
        *field = static_cast<std::uint8_t>(f);
        return static_cast<std::uint8_t>(v);
      }
    }
  }
  fail("no feature of this name");
  return 0;
}

// Recursive descent, run only inside the consteval constructor:
//   sequence := element*          element := '!'? atom ('*' | '+')?
//   atom := letter | '\' letter | '.' | '^' | '$' | '[' '^'? letter+ ']' | '{' feature '}'
//         | '(' sequence ('|' sequence)* ')'
template <Stream S>
struct Parser {
  std::string_view text;
  std::size_t at = 0;
  BasicPattern<S>* out;
  int merge_into = -1;  // the literal step that the next plain letter may extend

  constexpr bool more() const { return at < text.size(); }
  constexpr char peek() const { return text[at]; }

  constexpr int add(PatternOp op) {
    if (out->size == BasicPattern<S>::kCapacity) fail("pattern too long");
    out->steps[out->size].op = op;
    return out->size++;
  }
  constexpr void close(int step) {
    out->steps[step].size = static_cast<std::uint8_t>(out->size - step);
  }

  constexpr void sequence() {
    merge_into = -1;
    while (more() && peek() != '|' && peek() != ')') {
      if (S == Stream::phone && peek() == ' ') {
        ++at;  // blanks only separate phones
        continue;
      }
      element();
    }
  }

  constexpr void element() {
    if (peek() == '!') {
      ++at;
      merge_into = -1;
      int n = add(PatternOp::negation);
      if (!more() || peek() == '|' || peek() == ')') fail("'!' needs something to negate");
      element();
      close(n);
      merge_into = -1;  // a letter after "!x" is no part of what is negated
      return;
    }
    int step = atom();
    if (more() && (peek() == '*' || peek() == '+')) {
      PatternOp op = out->steps[step].op;
      if (op == PatternOp::edge) fail("an edge cannot repeat");
      out->steps[step].repeat = peek() == '*' ? Repeat::star : Repeat::plus;
      ++at;
    }
    merge_into = -1;
    if (out->steps[step].op == PatternOp::literal && out->steps[step].repeat == Repeat::once) {
      merge_into = step;
    }
  }

  constexpr int atom() {
    char c = text[at++];
    switch (c) {
      case '.':
        return add(PatternOp::any);
      case '^':
      case '$':
        return add(PatternOp::edge);
      case '[':
        return set();
      case '{':
        return feature();
      case '(':
        return group();
      case '*':
      case '+':
      case ']':
      case '}':
        fail("misplaced metacharacter");
        return 0;
      case '\\':
        if (!more()) fail("'\\' at the end");
        c = text[at++];
        [[fallthrough]];
      default:
        return literal(symbol(S, c));
    }
  }

  // A plain letter joins the literal run before it, unless a repetition follows it.
  constexpr int literal(std::uint8_t value) {
    bool repeated = more() && (peek() == '*' || peek() == '+');
    if (merge_into >= 0 && !repeated && out->steps[merge_into].count < PatternStep::kValues) {
      PatternStep& run = out->steps[merge_into];
      run.values[run.count++] = value;
      return merge_into;
    }
    int step = add(PatternOp::literal);
    out->steps[step].values[0] = value;
    out->steps[step].count = 1;
    return step;
  }

  constexpr int set() {
    int step = add(PatternOp::set);
    PatternStep& st = out->steps[step];
    if (more() && peek() == '^') {
      st.negated = true;
      ++at;
    }
    while (more() && peek() != ']') {
      char c = text[at++];
      if (c == '\\' && more()) c = text[at++];
      if (c == ' ' && S == Stream::phone) continue;
      if (st.count == PatternStep::kValues) fail("set too large");
      st.values[st.count++] = symbol(S, c);
    }
    if (!more()) fail("unclosed '['");
    ++at;
    if (st.count == 0) fail("empty set");
    return step;
  }

  constexpr int feature() {
    int step = add(PatternOp::feature);
    std::size_t end = text.find('}', at);
    if (end == std::string_view::npos) fail("unclosed '{'");
    std::string_view name = text.substr(at, end - at);
    at = end + 1;
    PatternStep& st = out->steps[step];
    if (name == "blank") {
      st.op = PatternOp::literal;
      st.values[0] = symbol(S, ' ');
      st.count = 1;
      return step;
    }
    if (!name.empty() && name.front() == '~' && !is_value_name(name)) {
      st.negated = true;
      name.remove_prefix(1);
    }
    st.values[0] = feature_value(S, name, &st.field);
    return step;
  }

  // "~voic" is itself a value name; "~con" is the negation of "con".
  constexpr bool is_value_name(std::string_view name) const {
    const auto& defs = schema_detail::kStreamFields[index_of(S)];
    std::string_view bare =
        name.substr(name.find('=') == std::string_view::npos ? 0 : name.find('=') + 1);
    for (std::size_t f = 1; f < defs.size(); ++f) {
      for (const char* v : defs[f].value_names) {
        if (names_equal(v, bare)) return true;
      }
    }
    return false;
  }

  constexpr int group() {
    int step = add(PatternOp::group);
    for (;;) {
      int b = add(PatternOp::branch);
      sequence();
      close(b);
      ++out->steps[step].count;
      if (!more()) fail("unclosed '('");
      if (text[at++] == ')') break;
    }
    close(step);
    return step;
  }
};

}  // namespace pattern_detail

template <Stream S>
consteval BasicPattern<S>::BasicPattern(const char* text) {
  static_assert(S == Stream::inp || S == Stream::phone);
  std::string_view t(text);
  if (S == Stream::phone && t.size() >= 2 && t.front() == '/' && t.back() == '/') {
    t = t.substr(1, t.size() - 2);
  }
  pattern_detail::Parser<S> parser{t, 0, this};
  parser.sequence();
  if (parser.more()) pattern_detail::fail("unbalanced ')' or '|'");
}

}  // namespace korvan
