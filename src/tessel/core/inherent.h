// The inherent-feature rows of `inp` and `phone`: the features a token receives with its value.
//
// The phone rows are a table of features. The character rows follow a few rules about letters,
// digits and punctuation, so they are computed from the character names at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tessel/core/symbols.h"
#include "tessel/core/values.h"

namespace korvan {

inline constexpr int kPhoneRowWidth = 9;  // class ... stress
inline constexpr int kInpRowWidth = 6;    // character_type ... strong_pronunc

namespace inherent_detail {

struct PhoneRow {
  PhoneClass cls;
  Voicing voicing;
  Sonority sonority;
  Manner manner;
  Place place;
  Height height;
  Backness backness;
  Tenseness tenseness;
  Stress stress;
};

constexpr PhoneRow consonant(Voicing v, Sonority so, Manner m, Place p) {
  return {
      PhoneClass::con, v, so, m, p, Height::undefined, Backness::undefined, Tenseness::not_tense,
      Stress::stress1};
}
constexpr PhoneRow vowel(Height h, Backness b, Tenseness t, Stress st = Stress::stress1) {
  return {PhoneClass::vow,
          Voicing::voic,
          Sonority::son,
          Manner::undefined,
          Place::undefined,
          h,
          b,
          t,
          st};
}
constexpr PhoneRow kNoPhone = {PhoneClass::undefined, Voicing::not_voic,    Sonority::not_son,
                               Manner::undefined,     Place::undefined,     Height::undefined,
                               Backness::undefined,   Tenseness::not_tense, Stress::stress1};

constexpr Voicing V = Voicing::voic;
constexpr Voicing U = Voicing::not_voic;
constexpr Sonority Son = Sonority::son;
constexpr Sonority Obs = Sonority::not_son;
constexpr Tenseness Tense = Tenseness::tense;
constexpr Tenseness Lax = Tenseness::not_tense;

// Indexed by Phone, GAP first.
constexpr PhoneRow kPhoneRows[kPhoneCount] = {
    kNoPhone,
    consonant(V, Obs, Manner::stop, Place::lab),                // b
    consonant(U, Obs, Manner::stop, Place::lab),                // p
    consonant(V, Obs, Manner::stop, Place::alv),                // d
    consonant(U, Obs, Manner::stop, Place::alv),                // t
    consonant(U, Obs, Manner::stop, Place::alv),                // F, the flap
    consonant(U, Obs, Manner::stop, Place::undefined),          // ? the glottal stop
    consonant(U, Obs, Manner::stop, Place::vel),                // k
    consonant(V, Obs, Manner::stop, Place::vel),                // g
    consonant(V, Obs, Manner::fric, Place::intd),               // D as in "this"
    consonant(U, Obs, Manner::fric, Place::intd),               // T as in "thin"
    consonant(V, Obs, Manner::fric, Place::lab),                // v
    consonant(U, Obs, Manner::fric, Place::lab),                // f
    consonant(V, Obs, Manner::fric, Place::alv),                // z
    consonant(U, Obs, Manner::fric, Place::alv),                // s
    consonant(V, Obs, Manner::fric, Place::pal),                // Z as in "measure"
    consonant(U, Obs, Manner::fric, Place::pal),                // S as in "ship"
    consonant(V, Obs, Manner::affr, Place::pal),                // J as in "judge"
    consonant(U, Obs, Manner::affr, Place::pal),                // C as in "church"
    consonant(U, Obs, Manner::undefined, Place::undefined),     // h
    consonant(V, Obs, Manner::nas, Place::lab),                 // m
    consonant(V, Obs, Manner::nas, Place::alv),                 // n
    consonant(V, Obs, Manner::nas, Place::vel),                 // G as in "sing"
    consonant(V, Son, Manner::liq, Place::ret),                 // r
    consonant(V, Son, Manner::liq, Place::undefined),           // l
    consonant(V, Son, Manner::glid, Place::pal),                // y
    consonant(V, Son, Manner::glid, Place::lab),                // w
    vowel(Height::high, Backness::front, Tense),                // i as in "beet"
    vowel(Height::high, Backness::front, Lax),                  // I as in "bit"
    vowel(Height::mid, Backness::front, Tense),                 // e as in "bait"
    vowel(Height::mid, Backness::front, Lax),                   // E as in "bet"
    vowel(Height::low, Backness::front, Lax),                   // A as in "bat"
    vowel(Height::high, Backness::cent, Lax, Stress::stress0),  // X, reduced "roses"
    vowel(Height::mid, Backness::cent, Lax),                    // H
    vowel(Height::mid, Backness::cent, Lax, Stress::stress0),   // x, schwa
    vowel(Height::low, Backness::cent, Lax),                    // R as in "bird"
    vowel(Height::low, Backness::cent, Lax),                    // a as in "bob"
    vowel(Height::high, Backness::back, Tense),                 // u as in "boot"
    vowel(Height::high, Backness::back, Lax),                   // U as in "book"
    vowel(Height::mid, Backness::back, Tense),                  // o as in "boat"
    vowel(Height::low, Backness::back, Lax),                    // c as in "bought"
    vowel(Height::low, Backness::undefined, Tense),             // Y as in "bite"
    vowel(Height::low, Backness::undefined, Tense),             // W as in "bout"
    vowel(Height::low, Backness::undefined, Tense),             // O as in "boy"
    kNoPhone,                                                   // # the pause
};

template <typename E>
constexpr std::uint8_t byte(E e) {
  return static_cast<std::uint8_t>(e);
}

constexpr auto make_phone_rows() {
  std::array<std::uint8_t, kPhoneCount * kPhoneRowWidth> out{};
  for (int v = 0; v < kPhoneCount; ++v) {
    const PhoneRow& r = kPhoneRows[v];
    const std::uint8_t row[kPhoneRowWidth] = {byte(r.cls),      byte(r.voicing),   byte(r.sonority),
                                              byte(r.manner),   byte(r.place),     byte(r.height),
                                              byte(r.backness), byte(r.tenseness), byte(r.stress)};
    for (int i = 0; i < kPhoneRowWidth; ++i) out[v * kPhoneRowWidth + i] = row[i];
  }
  return out;
}

constexpr std::uint8_t phone_with_symbol(char c) {
  for (int v = 1; v < kPhoneCount; ++v) {
    if (kPhoneNames[v][0] == c && kPhoneNames[v][1] == '\0') return static_cast<std::uint8_t>(v);
  }
  return 0;
}

constexpr bool in(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

constexpr std::array<std::uint8_t, kInpRowWidth> inp_row(std::string_view name) {
  std::array<std::uint8_t, kInpRowWidth> row{};  // undefined, undefined, lower, GAP, GAP, GAP
  if (name.size() != 1) return row;              // GAP
  const char c = name[0];
  const bool lower = c >= 'a' && c <= 'z';
  const bool upper = c >= 'A' && c <= 'Z';
  if (lower || upper) {
    row[0] = byte(CharacterType::letter);
    row[1] = byte(in(c, "aeiouAEIOU") ? LetterType::vow
                  : in(c, "yY")       ? LetterType::glid
                                      : LetterType::con);
  } else if (c >= '0' && c <= '9') {
    row[0] = byte(CharacterType::digit);
  } else if (c == '\'') {
    row[0] = byte(CharacterType::letter);
  } else if (in(c, ",.?:;!")) {
    row[0] = byte(CharacterType::punct);
  }
  if (upper) {
    row[2] = byte(LetterCase::upper);
    for (int v = 1; v < kInpCharCount; ++v) {
      if (kInpNames[v][0] == c - 'A' + 'a' && kInpNames[v][1] == '\0') {
        row[3] = static_cast<std::uint8_t>(v);
      }
    }
  }
  // Letters whose symbol is also a phone; j, q, B, F, K, L, M, N, P, Q and V are not.
  if ((lower || upper) && !in(c, "jqBFKLMNPQV")) row[4] = phone_with_symbol(c);
  constexpr std::string_view kStrongFrom = "aeiou";
  constexpr std::string_view kStrongTo = "eiYou";  // "a" is strongly e, as in "a" said alone
  if (const auto at = kStrongFrom.find(c); at != std::string_view::npos) {
    row[5] = phone_with_symbol(kStrongTo[at]);
  }
  return row;
}

constexpr auto make_inp_rows() {
  std::array<std::uint8_t, kInpCharCount * kInpRowWidth> out{};
  for (int v = 1; v < kInpCharCount; ++v) {
    const auto row = inp_row(kInpNames[v]);
    for (int i = 0; i < kInpRowWidth; ++i) out[v * kInpRowWidth + i] = row[i];
  }
  return out;
}

}  // namespace inherent_detail

// kPhoneCount rows of kPhoneRowWidth bytes and kInpCharCount rows of kInpRowWidth bytes, indexed
// by the value.
inline constexpr auto kPhoneInherentRows = inherent_detail::make_phone_rows();
inline constexpr auto kInpInherentRows = inherent_detail::make_inp_rows();

}  // namespace korvan
