// Questions and edits about the input characters, as the text rules ask them.
//
// A position is a sync mark of `inp`; the character after p is the `inp` token right of p across
// empty marks (marks with no character between them are the same position). The end of the input
// is `input_start`, the mark behind the last character read.
//
//   if (is_punct(char_after(p))) ...          // null-safe: no character is no class
//   replace(a, b, " sslash");                  // the characters between a and b become the text
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/literals.h"

namespace korvan {

// The character after (before) p, or null.
Token* char_after(SyncMark* p);
Token* char_before(SyncMark* p);
// The position behind the character after p (its right mark), or null when there is none.
SyncMark* behind(SyncMark* p);
// The last mark of the gap at p: rightwards over empty marks of `inp`.
SyncMark* gap_end(SyncMark* p);
// Behind the blanks after p; p itself when no blank follows.
SyncMark* skip_blanks(SyncMark* p);
// Behind the longest run of letters after p (apostrophes included) that ends at limit at the
// latest (null: anywhere); p itself when no letter follows.
SyncMark* letter_run_end(SyncMark* p, SyncMark* limit = nullptr);

InpChar value_of(const Token* t);
bool is(const Token* t, InpChar c);
bool is_letter(const Token* t);  // the 52 letters and the apostrophe
bool is_alpha(const Token* t);   // the 52 letters only
bool is_digit(const Token* t);
bool is_punct(const Token* t);  // , . ? : ; !
bool is_blank(const Token* t);
bool is_upper(const Token* t);
bool is_vowel_letter(const Token* t);  // a e i o u, either case
bool is_escaped(const Token* t);
bool is_letter_or_digit(const Token* t);
bool is_s(const Token* t);      // "s" or "S"
bool is_quote(const Token* t);  // a double quote or an apostrophe
bool is_query(const Token* t);  // "?" or "!"

// True when no character lies between p and the end of the input.
bool at_input_end(SyncMark* p);
// A blank or the end of the input follows p.
bool blank_or_end(SyncMark* p);
// The characters from a to b spell exactly the text.
bool spells(SyncMark* a, SyncMark* b, const LetterString& text);

// The characters between a and b become the text (new marks between them). 0 done, else failed.
int replace(SyncMark* a, SyncMark* b, const LetterString& text);
// One token of value v (field 0) replaces what stream s holds between l and r. 0 done.
int write_value(Stream s, SyncMark* l, SyncMark* r, std::uint8_t v);
// Deletes the characters between l and r and the mark l from `inp`, so the character before
// them reaches r; the character t alone, from its left mark to its right one.
void delete_with_left_mark(SyncMark* l, SyncMark* r);
void delete_with_left_mark(Token* t);
// A new mark immediately left of m in `inp`, with a blank between it and m; returns it.
SyncMark* blank_before(SyncMark* m);

}  // namespace korvan
