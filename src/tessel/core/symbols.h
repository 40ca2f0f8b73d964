// The two symbol alphabets of the tessel: phones and input characters.
//
// Each list below is the one place where a symbol gets its value: the value is its position in
// the list, counted from 1 (0 is GAP in both alphabets). The enums and the value-name tables of
// the schema are both generated from these lists.
#pragma once

#include <cstdint>

namespace korvan {

// X(identifier, written symbol), in value order from 1.
// clang-format off
#define KORVAN_PHONE_LIST(ENTRY)                                                                   \
  ENTRY(b, "b") ENTRY(p, "p") ENTRY(d, "d") ENTRY(t, "t") ENTRY(F, "F") ENTRY(glottal_stop, "?")   \
  ENTRY(k, "k") ENTRY(g, "g") ENTRY(D, "D") ENTRY(T, "T") ENTRY(v, "v") ENTRY(f, "f")              \
  ENTRY(z, "z") ENTRY(s, "s") ENTRY(Z, "Z") ENTRY(S, "S") ENTRY(J, "J") ENTRY(C, "C")              \
  ENTRY(h, "h") ENTRY(m, "m") ENTRY(n, "n") ENTRY(G, "G") ENTRY(r, "r") ENTRY(l, "l")              \
  ENTRY(y, "y") ENTRY(w, "w") ENTRY(i, "i") ENTRY(I, "I") ENTRY(e, "e") ENTRY(E, "E")              \
  ENTRY(A, "A") ENTRY(X, "X") ENTRY(H, "H") ENTRY(x, "x") ENTRY(R, "R") ENTRY(a, "a")              \
  ENTRY(u, "u") ENTRY(U, "U") ENTRY(o, "o") ENTRY(c, "c") ENTRY(Y, "Y") ENTRY(W, "W")              \
  ENTRY(O, "O") ENTRY(pause, "#")
// clang-format on

// Values of the `phone` stream (and of the `phon_form` and `strong_pronunc` fields of `inp`).
enum class Phone : std::uint8_t {
  gap = 0,
#define KORVAN_PHONE_ENUM(id, symbol) id,
  KORVAN_PHONE_LIST(KORVAN_PHONE_ENUM)
#undef KORVAN_PHONE_ENUM
};

// clang-format off
#define KORVAN_INP_LIST(ENTRY)                                                                     \
  ENTRY(a, "a") ENTRY(e, "e") ENTRY(i, "i") ENTRY(o, "o") ENTRY(u, "u") ENTRY(A, "A")              \
  ENTRY(E, "E") ENTRY(I, "I") ENTRY(O, "O") ENTRY(U, "U") ENTRY(b, "b") ENTRY(c, "c")              \
  ENTRY(d, "d") ENTRY(f, "f") ENTRY(g, "g") ENTRY(h, "h") ENTRY(j, "j") ENTRY(k, "k")              \
  ENTRY(l, "l") ENTRY(m, "m") ENTRY(n, "n") ENTRY(p, "p") ENTRY(q, "q") ENTRY(r, "r")              \
  ENTRY(s, "s") ENTRY(t, "t") ENTRY(v, "v") ENTRY(w, "w") ENTRY(x, "x") ENTRY(y, "y")              \
  ENTRY(z, "z") ENTRY(B, "B") ENTRY(C, "C") ENTRY(D, "D") ENTRY(F, "F") ENTRY(G, "G")              \
  ENTRY(H, "H") ENTRY(J, "J") ENTRY(K, "K") ENTRY(L, "L") ENTRY(M, "M") ENTRY(N, "N")              \
  ENTRY(P, "P") ENTRY(Q, "Q") ENTRY(R, "R") ENTRY(S, "S") ENTRY(T, "T") ENTRY(V, "V")              \
  ENTRY(W, "W") ENTRY(X, "X") ENTRY(Y, "Y") ENTRY(Z, "Z") ENTRY(digit0, "0") ENTRY(digit1, "1")    \
  ENTRY(digit2, "2") ENTRY(digit3, "3") ENTRY(digit4, "4") ENTRY(digit5, "5") ENTRY(digit6, "6")   \
  ENTRY(digit7, "7") ENTRY(digit8, "8") ENTRY(digit9, "9") ENTRY(hyphen, "-") ENTRY(comma, ",")    \
  ENTRY(period, ".") ENTRY(question, "?") ENTRY(colon, ":") ENTRY(semicolon, ";")                  \
  ENTRY(exclamation, "!") ENTRY(open_paren, "(") ENTRY(close_paren, ")") ENTRY(space, " ")         \
  ENTRY(apostrophe, "'") ENTRY(hash, "#") ENTRY(underscore, "_") ENTRY(backquote, "`")             \
  ENTRY(tilde, "~") ENTRY(star, "*") ENTRY(at, "@") ENTRY(open_bracket, "[")                       \
  ENTRY(close_bracket, "]") ENTRY(open_brace, "{") ENTRY(close_brace, "}")                         \
  ENTRY(backquote_again, "`") ENTRY(dollar, "$") ENTRY(plus, "+") ENTRY(percent, "%")              \
  ENTRY(slash, "/") ENTRY(equals, "=") ENTRY(caret, "^") ENTRY(ampersand, "&") ENTRY(bar, "|")     \
  ENTRY(backslash, "\\") ENTRY(less, "<") ENTRY(greater, ">") ENTRY(double_quote, "\"")
// clang-format on

// Values of the `inp` stream. `backquote_again` carries the same name as `backquote`; a lookup
// by name always finds `backquote`.
enum class InpChar : std::uint8_t {
  gap = 0,
#define KORVAN_INP_ENUM(id, symbol) id,
  KORVAN_INP_LIST(KORVAN_INP_ENUM)
#undef KORVAN_INP_ENUM
};

inline constexpr int kPhoneCount = static_cast<int>(Phone::pause) + 1;             // with GAP
inline constexpr int kInpCharCount = static_cast<int>(InpChar::double_quote) + 1;  // with GAP
static_assert(kPhoneCount == 45 && kInpCharCount == 97);

// The value-name tables, GAP first.
inline constexpr const char* kPhoneNames[kPhoneCount] = {"GAP",
#define KORVAN_PHONE_NAME(id, symbol) symbol,
                                                         KORVAN_PHONE_LIST(KORVAN_PHONE_NAME)
#undef KORVAN_PHONE_NAME
};

inline constexpr const char* kInpNames[kInpCharCount] = {"GAP",
#define KORVAN_INP_NAME(id, symbol) symbol,
                                                         KORVAN_INP_LIST(KORVAN_INP_NAME)
#undef KORVAN_INP_NAME
};

}  // namespace korvan
