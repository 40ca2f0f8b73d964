/*
 * Walks the syllable stream to find spans and hands them to the stress writers. The writers refuse
 * an empty span with kFailed, so the result of a search can go straight to one of them without a
 * test in between.
 */
#include "dict/stress_dict_syllables.h"

#include "dict/word_callbacks.h"
#include "tessel/notation/rules.h"

namespace korvan {

SyllableSpan root_vowel_syllable(SyncMark* r) {
  Mark a;
  Mark b;
  call_back(word_callbacks().syllable_vowel, r, a, b);
  return SyllableSpan{a, b};
}

SyllableSpan syllables_left_of(SyllableSpan s, int steps) {
  SyllableSpan at = s;
  for (int i = 0; i < steps && at; ++i) {
    // A missing syllable discards the steps already made: with one syllable to the left and steps
    // 2, the result is s, not that neighbour.
    TokenAt before = token_left(Stream::syllable, at.left);
    if (!before) return s;
    at = SyllableSpan{before.left(), before.right()};
  }
  return at;
}

SyllableSpan syllable_after(SyncMark* m, int n) {
  // The walk reads only the right mark, so m stands in for the end of a preceding syllable; with n
  // = 0 left stays null and the span is empty.
  SyllableSpan at{nullptr, m};
  for (int i = 0; i < n; ++i) {
    TokenAt next = token_right(Stream::syllable, at.right);
    if (!next) return SyllableSpan{};
    at = SyllableSpan{next.left(), next.right()};
  }
  return at;
}

int write_stress(SyllableSpan s, int v) {
  if (!s) return kFailed;
  return write(Stream::syllable, span(s.left, s.right), v);
}

int place_stress(SyllableSpan s, int v) {
  if (!s) return kFailed;
  return call_back(word_callbacks().set_syllable_stress, v, s.left, s.right);
}

int place_stress_weighted(SyllableSpan s, int v) {
  if (!s) return kFailed;
  return call_back(word_callbacks().set_stress_weighted_skip, v, s.left, s.right);
}

}  // namespace korvan
