// The small questions and edits that the syllable, stress and phone rewrite rules share: the
// syllables beside a mark, the phone or letter beside a mark, and whole-token rewrites.
//
// A syllable is named by its two `syllable` marks (start, end) with one token between them. A
// mark that is not defined in the stream asked about is read at its nearest mark there, so a
// phone mark made inside a letter (the /s/ of an "x") still has letters on both sides.
// Nothing here knows boundary streams; the callers bound their walks with the marks they hold.
#pragma once

#include <cstdint>

#include "tessel/core/access.h"
#include "tessel/notation/rules.h"

namespace korvan {

// a lies strictly left of b (false when either is null).
bool strictly_before(SyncMark* a, SyncMark* b);
// a lies at or left of b (both non-null).
bool at_or_before(SyncMark* a, SyncMark* b);

// Syllables. The mark that starts the syllable left (right) of the syllable mark m, across one
// token; null when there is no token or m is not a syllable mark.
SyncMark* syllable_start_before(SyncMark* m);
SyncMark* syllable_end_after(SyncMark* m);
// The value of the syllable token right of m; -1 when none.
int syllable_value_at(SyncMark* m);
// The syllable marks between a and b hold one token of value v; false when the range fails.
bool write_syllable(SyncMark* a, SyncMark* b, int v);
// The syllables from `from` to `to` become one of value v.
void merge_syllables(SyncMark* from, SyncMark* to, int v);
// The syllables from `from` to `to` become two, cut at `cut`, with the two values.
void resyllabify(SyncMark* from, SyncMark* cut, SyncMark* to, int left_value, int right_value);
// The number of syllable tokens from a to b.
int syllables_between(SyncMark* a, SyncMark* b);
// The start of the n-th syllable (1 = the first) from the syllable mark at or right of a,
// staying before `limit`; null when there are not that many.
SyncMark* nth_syllable_from(SyncMark* a, int n, SyncMark* limit);

// One syllable by its marks; empty when either is missing.
struct Syl {
  SyncMark* a = nullptr;
  SyncMark* b = nullptr;
  explicit operator bool() const { return a != nullptr && b != nullptr; }
};
// The syllable that starts at the syllable mark at or right of m.
Syl syllable_at(SyncMark* m);
// The syllable left of s, when it starts at or right of `limit`.
Syl syllable_left_of(Syl s, SyncMark* limit);
// The syllable that holds the last vowel phone before p (syllable_vowel's answer).
Syl vowel_syllable(SyncMark* p);

// Phones beside a mark (across empty phone marks); a null token when none.
TokenAt phone_after(SyncMark* m);
// The same, null when the phone begins at or right of the phone mark at or after `limit`: for a
// walk that ends at `limit` anyway, and must not cross the long empty stretch of the phone
// stream that the words not yet pronounced leave behind the current one.
TokenAt phone_after(SyncMark* m, SyncMark* limit);
TokenAt phone_before(SyncMark* m);
std::uint8_t phone_of(TokenAt t);
bool phone_in(TokenAt t, const PhoneString& set);
inline bool phone_is(TokenAt t, PhoneSym p) { return t && phone_of(t) == p.value; }
bool is_vowel(TokenAt t);      // class vow
bool is_consonant(TokenAt t);  // class con
int field_of(TokenAt t, Field f);
// A phone token becomes the phone v: its inherent features are laid afresh.
bool rewrite_phone(TokenAt t, std::uint8_t v);
// One token of the enumerated value v (field 0) replaces what s holds from l to r.
bool write_name(Stream s, SyncMark* l, SyncMark* r, std::uint8_t v);
// The phone token leaves the stream with the sync mark on its left, so the phone before it
// reaches on (the mark stays where another phone begins at the word start).
void delete_phone(TokenAt t);
// The token after (before) t in the phone stream, across empty marks, staying before `end`.
TokenAt next_phone(TokenAt t, SyncMark* end = nullptr);
// The morph token right of the morph mark m that begins before the word's end; null when none. The
// words after the current one have no morphs yet, so an unbounded walk would cross the rest of the
// sentence.
TokenAt morph_after(SyncMark* m);

// The two marks lie in one gap of the phone stream.
bool same_place(SyncMark* a, SyncMark* b);
// The syllable that holds the place m.
Syl syllable_holding(SyncMark* m);

// Letters beside a mark; a null token when none.
TokenAt letter_after(SyncMark* m);
TokenAt letter_before(SyncMark* m);
bool is_vowel_letter(TokenAt t);      // letter_type vow
bool is_consonant_letter(TokenAt t);  // letter_type con
bool letter_is(TokenAt c, char ch);
// The phones under the letter become the given ones.
void respell_letter(TokenAt c, const PhoneString& phones);
// The letters from m rightwards (leftwards, in reading order) spell `text`, staying inside
// a..b; the mark behind them, or null.
SyncMark* spells_right(SyncMark* m, const LetterString& text, SyncMark* limit);
SyncMark* spells_left(SyncMark* m, const LetterString& text, SyncMark* limit);

// The range of a token, for an edit over it.
inline Range span_of(TokenAt t) { return span(t.left(), t.right()); }

// The mark m moved onto stream s: itself, or the nearest mark of s on that side.
inline SyncMark* on_left(Stream s, SyncMark* m) { return m ? nearest_left(s, m) : nullptr; }
inline SyncMark* on_right(Stream s, SyncMark* m) { return m ? nearest_right(s, m) : nullptr; }

}  // namespace korvan
