// The questions about marks, words and targets that the intonation rules share.
#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"
#include "tessel/time/order.h"

namespace korvan {

// Identity is tested before is_defined, so a mark matches itself even where s does not define it,
// while two null marks never match. Starting at the leftmost mark of a's gap finds b on either
// side of a.
bool same_gap(Stream s, SyncMark* a, SyncMark* b) {
  if (a == nullptr || b == nullptr) return false;
  if (a == b) return true;
  if (!is_defined(a, s) || !is_defined(b, s)) return false;
  for (SyncMark* m = gap_leftmost(s, a); m != nullptr; m = next_empty_mark(s, m)) {
    if (m == b) return true;
  }
  return false;
}

// Null gives false in both directions, so a false answer does not prove that b is at or left of a.
bool lies_before(SyncMark* a, SyncMark* b) {
  return a != nullptr && b != nullptr && sync_precedes(a, b) != 0;
}

// The search starts at the first mark of s at or right of a, so a token that a cuts through is
// skipped. One that runs past b ends the search with none, which stops the loops that resume from
// t.right().
TokenAt token_inside(Stream s, SyncMark* a, SyncMark* b) {
  if (a == nullptr || b == nullptr || lies_before(b, a)) return {nullptr, s};
  SyncMark* from = nearest_right(s, a);
  if (from == nullptr) return {nullptr, s};
  Token* t = first_token_right(s, from, nullptr);
  if (t == nullptr || lies_before(b, t->right)) return {nullptr, s};
  return {t, s};
}

int count_between(Stream s, SyncMark* a, SyncMark* b, int limit) {
  int n = 0;
  // The walk stops at the limit, so a caller asking for "at least 4" passes 4 and compares with 4.
  for (TokenAt t = token_inside(s, a, b); t && n < limit; t = token_inside(s, t.right(), b)) ++n;
  return n;
}

SyncMark* syllable_mark_before(SyncMark* m) {
  for (; m != nullptr && is_defined(m, Stream::phone); m = prev_empty_mark(Stream::phone, m)) {
    if (is_defined(m, Stream::syllable)) return m;
  }
  return nullptr;
}

SyncMark* syllable_start(int value, SyncMark* a, SyncMark* b) {
  for (TokenAt t = token_inside(Stream::syllable, a, b); t;
       t = token_inside(Stream::syllable, t.right(), b)) {
    if (t.value() == value) return t.left();
  }
  return nullptr;
}

// Both time bases are checked first, so duration is only called on marks that have a time.
int span_ms(SyncMark* a, SyncMark* b) {
  if (a == nullptr || b == nullptr || valid_time_base(a, Stream::Ms) == 0 ||
      valid_time_base(b, Stream::Ms) == 0) {
    return kNoDuration;
  }
  return duration(a, b);
}

SyncMark* phrase_last_word_mark() { return nearest_left(Stream::word, vars().phrase_right); }

// Compares gaps, not marks, since the group may end at another empty mark of the same word gap.
bool group_ends_phrase() {
  return same_gap(Stream::word, vars().intonation_group_right, phrase_last_word_mark());
}

SyncMark* anchored(SyncMark* m) {
  if (m == nullptr || m != vars().tessel_start.get() || !is_defined(m, Stream::nucleus)) return m;
  return gap_rightmost(Stream::nucleus, m);
}

// With value 1300, baseline 1000 and range 600 the height is 0.5. A target raised to the floor
// reads back higher than the height asked for.
double relative_height(const TokenAt& f0) {
  const int range = f0.get(Field::F0_f0_amana);
  if (range == 0) return 0.0;
  return static_cast<double>(f0.value() - f0.get(Field::F0_f0_bline)) / range;
}

bool word_holds_f0(const TokenAt& w) {
  return w && token_inside(Stream::F0, w.left(), w.right()).token != nullptr;
}

double phone_weight(const TokenAt& w) {
  return w.get(Field::word_stress_level) == 0 ? vars().unstressed_word_weight
                                              : vars().stressed_word_weight;
}

TokenAt current_word() { return token_right(Stream::word, vars().word_left); }
TokenAt current_phrase() { return token_right(Stream::inton_phr, vars().phrase_left); }
TokenAt nuclear_word() { return token_right(Stream::word, vars().nuclear_word_left); }

int accent_of(const TokenAt& w) { return w.get(Field::word_acc_valu); }

bool is_question_phrase() {
  return current_phrase().has(Field::inton_phr_type, PhraseType::question);
}

int break_index() { return current_phrase().get(Field::inton_phr_bk_index); }

int accent_target(SyncMark* at, double q, double p) { return insert_f0_target(anchored(at), q, p); }

}  // namespace korvan
