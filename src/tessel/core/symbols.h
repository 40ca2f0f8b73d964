// The two symbol alphabets of the tessel: phones and input characters.
//
// Each list below is the one place where a symbol gets its value: the value is its position in
// the list, counted from 1 (0 is GAP in both alphabets). The enums and the value-name tables of
// the schema are both generated from these lists.
#pragma once

#include <cstdint>

namespace korvan {

// X(identifier, written symbol), in value order from 1.
#define KORVAN_PHONE_LIST(X)                                                                      \
  X(b, "b")                                                                                       \
  X(p, "p") X(d, "d") X(t, "t") X(F, "F") X(glottal_stop, "?") X(k, "k") X(g, "g") X(D, "D")      \
      X(T, "T") X(v, "v") X(f, "f") X(z, "z") X(s, "s") X(Z, "Z") X(S, "S") X(J, "J") X(C, "C")   \
          X(h, "h") X(m, "m") X(n, "n") X(G, "G") X(r, "r") X(l, "l") X(y, "y") X(w, "w")         \
              X(i, "i") X(I, "I") X(e, "e") X(E, "E") X(A, "A") X(X, "X") X(H, "H") X(x, "x")     \
                  X(R, "R") X(a, "a") X(u, "u") X(U, "U") X(o, "o") X(c, "c") X(Y, "Y") X(W, "W") \
                      X(O, "O") X(pause, "#")

// Values of the `phone` stream (and of the `phon_form` and `strong_pronunc` fields of `inp`).
enum class Phone : std::uint8_t {
  gap = 0,
#define KORVAN_PHONE_ENUM(id, symbol) id,
  KORVAN_PHONE_LIST(KORVAN_PHONE_ENUM)
#undef KORVAN_PHONE_ENUM
};

#define KORVAN_INP_LIST(X)                                                                         \
  X(a, "a")                                                                                        \
  X(e, "e") X(i, "i") X(o, "o") X(u, "u") X(A, "A") X(E, "E") X(I, "I") X(O, "O") X(U, "U") X(     \
      b, "b") X(c, "c") X(d, "d") X(f, "f") X(g, "g") X(h, "h") X(j, "j") X(k, "k") X(l, "l")      \
      X(m, "m") X(n, "n") X(p, "p") X(q, "q") X(r, "r") X(s, "s") X(t, "t") X(v, "v") X(w, "w") X( \
          x, "x") X(y, "y") X(z, "z") X(B, "B") X(C, "C") X(D, "D") X(F, "F") X(G, "G") X(H, "H")  \
          X(J, "J") X(K, "K") X(L, "L") X(M, "M") X(N, "N") X(P, "P") X(Q, "Q") X(R, "R")          \
              X(S, "S") X(T, "T") X(V, "V") X(W, "W") X(X, "X") X(Y, "Y") X(Z, "Z") X(digit0, "0") \
                  X(digit1, "1") X(digit2, "2") X(digit3, "3") X(digit4, "4") X(digit5, "5")       \
                      X(digit6, "6") X(digit7, "7") X(digit8, "8") X(digit9, "9") X(hyphen, "-")   \
                          X(comma, ",") X(period, ".") X(question, "?") X(colon, ":")              \
                              X(semicolon, ";") X(exclamation, "!") X(open_paren, "(") X(          \
                                  close_paren, ")") X(space, " ") X(apostrophe, "'") X(hash, "#")  \
                                  X(underscore, "_") X(backquote, "`") X(tilde, "~") X(star, "*")  \
                                      X(at, "@") X(open_bracket, "[") X(close_bracket, "]")        \
                                          X(open_brace, "{") X(close_brace, "}")                   \
                                              X(backquote_again, "`") X(dollar, "$") X(plus, "+")  \
                                                  X(percent, "%") X(slash, "/") X(equals, "=")     \
                                                      X(caret, "^") X(ampersand, "&") X(bar, "|")  \
                                                          X(backslash, "\\") X(less, "<")          \
                                                              X(greater, ">")                      \
                                                                  X(double_quote, "\"")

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
