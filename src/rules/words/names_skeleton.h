// The skeleton that the four whole-word letter rule sets share (romanised names, simple
// spelling, Slavic names, Spanish names): the walk over the word's letters and the stress steps
// they have in common. Each set is its own letter tables and its own stress choice.
//
// The walk puts one root morph over the word and reads it in three passes. The consonant pass
// hands every letter that is not a vowel letter to its row of the set's consonant table; the
// vowel pass then hands every vowel letter to its row of the vowel table, so a vowel rule that
// takes a following consonant ("ah", "ow") writes over the phone the consonant pass gave it.
// Each row writes its phones over the letters it takes and the pass goes on behind them, so a
// digraph's second letter is never read on its own. Last, two equal neighbouring phones (from a
// doubled letter) become one, and three become two.
//
// Every procedure here is a rule procedure: kDone when it held, kFailed otherwise. They work on
// word_left..word_right and root_left..root_right and keep no state between words.
#pragma once

#include <span>

#include "tessel/notation/rules.h"

namespace korvan {

// One letter's row of a table: a fixed phone string over the letter alone, or a table of
// alternatives (first match wins) when `rules` is not empty.
struct NameLetterRow {
  std::uint8_t letter;
  PhoneString phones{};
  std::span<const LetterRule> rules{};

  consteval NameLetterRow(char c, PhoneString p) : letter(letter_value(c)), phones(p) {}
  consteval NameLetterRow(char c, std::span<const LetterRule> r)
      : letter(letter_value(c)), rules(r) {}
};

struct NameLetterSet {
  std::span<const NameLetterRow> consonants;
  std::span<const NameLetterRow> vowels;
  // After a consonant, a GAP phone is looked for left of the letter before it too.
  bool gap_left_of_previous = false;
  // The merge also joins /R/ and a following /r/ into one /R/.
  bool merge_r_colored = false;
  // Runs after a vowel letter's row has written its phones over l..r (the silent i of the
  // simple rules); null for none.
  void (*after_vowel)(SyncMark* l, SyncMark* r) = nullptr;
};

// The letter walk over the root morphs of the current word (root_left ends at the word's end).
int name_letters(const NameLetterSet& set);

// The letter walks of the four sets, each over the root morphs of word_left..word_right.
int romanized_name_letters();
int simple_letters();
int slavic_letters();
int spanish_letters();

// The steps the sets share.

// The start of every set: the root marks over the word; kFailed when a dictionary knows the word
// (its entry stays in the tessel) or when the word came with its phones in brackets; otherwise
// one root morph over the word and the letter walk.
int name_word_letters(const NameLetterSet& set);
// The last syllable token before word_right and the one before it; false when there are not
// two.
bool last_two_syllables(SyncMark*& a, SyncMark*& b);
// Primary stress on the next-to-last syllable through set_syllable_stress; a word of fewer than
// two syllables keeps its value.
int penult_stress();
// Primary stress on the last syllable; nothing for a word without a syllable.
int final_stress();
// The syllable stream of the word becomes one syllable of value 1.
int single_syllable_stress();
// The syllable tokens between word_left and word_right.
int syllable_tokens_in_word();
// The romanised names' stress on the last syllable, found from the phones; always kDone.
int romanized_name_stress();
// The last letter of the word matches p (read leftwards from word_right).
bool word_ends_in(const LetterPattern& p);
// The common tail: vowel reduction (unless keep_vowels), the phone split, the phone stress.
void finish_name_word(bool keep_vowels);

// The simple set's silent i: after /i/ over l..r, an i between s, c or t and one of the
// palatalising endings loses its phone once palatalize has rewritten the consonant (nation).
void simple_silent_i(SyncMark* l, SyncMark* r);

}  // namespace korvan
