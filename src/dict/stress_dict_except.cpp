// Roots with one fixed stress pattern. The split counts of an entry mark the ends of the root's
// first two syllables in its letters ("hotel": 2 and 5); once syllables exist, their own ends
// are taken instead. The other entries place the stress relative to the vowel syllable, the one
// holding the root's last vowel, through the word rules' placement procedures.
#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/stress_dict_syllables.h"
#include "dict/word_dict_context.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct Root {
  SyncMark* l;
  SyncMark* r;
  SyncMark* a;  // end of the first syllable
  SyncMark* b;  // end of the second
};

int write_span(SyncMark* from, SyncMark* to, int v) {
  return write_stress(SyllableSpan{from, to}, v);
}

// The two first syllables: first_v on l..a, then 1 on a..b.
int first_then_second(const Root& k, int first_v, int second_v) {
  if (write_span(k.l, k.a, first_v) != kDone) return kFailed;
  return write_span(k.a, k.b, second_v);
}

// "-ative" keeps its full a when no dictionary gave the word its phones: the a's strong vowel.
void keep_ative(SyncMark* r) {
  SyncMark* tive = letters(r).left("tive");
  SyncMark* before_a = tive != nullptr ? letters(tive).left("a") : nullptr;
  if (before_a == nullptr || vars().word_found != 0) return;
  const std::uint8_t* a = char_left_of(tive);
  auto strong = static_cast<std::uint8_t>(record_field(Stream::inp, a, Field::inp_strong_pronunc));
  write_one_value(Stream::phone, before_a, tive, strong);
}

// The syllable that ends where the last syllable before r begins.
SyllableSpan before_last(SyncMark* r) {
  TokenAt last = token_left(Stream::syllable, r);
  if (!last) return SyllableSpan{};
  return syllables_left_of(SyllableSpan{last.left(), last.right()}, 1);
}

// The vowel syllable, or the syllable one or two to its left.
SyllableSpan vowel(const Root& k, int left = 0) {
  return syllables_left_of(root_vowel_syllable(k.r), left);
}

// Labels that run the same code as another: the lexicon gives them words of their own, and
// they all reach the one behaviour (2 to 13 stress the second syllable, as 1 does).
int behaviour_of(int label) {
  namespace e = entry::except_stress;
  struct Shared {
    int first, last, behaviour;
  };
  constexpr Shared kShared[] = {
      {2, 13, e::second},
      {17, 24, e::first_secondary_after},
      {25, 26, e::secondary_second},
      {28, 33, e::secondary_second},
      {35, 37, e::vowel_secondary},
      {40, 40, e::one_left_primary},
      {47, 47, e::two_left_weighted},
      {50, 50, e::vowel_weighted},
      {51, 51, e::one_left_primary},
      {53, 54, e::vowel_primary},
      {55, 55, e::two_left_primary},
      {56, 58, e::vowel_secondary},
      {59, 59, e::one_left_secondary},
      {60, 60, e::vowel_primary},
      {62, 63, e::first_found},
      {65, 65, e::first_found},
  };
  for (const Shared& s : kShared) {
    if (label >= s.first && label <= s.last) return s.behaviour;
  }
  return label;
}

int run_entry(int label, const Root& k) {
  namespace e = entry::except_stress;
  switch (behaviour_of(label)) {
    case e::second:
      return write_span(k.a, k.b, 1);
    case e::secondary_second:
      return first_then_second(k, 2, 1);
    case e::first_and_second:
      return first_then_second(k, 1, 1);
    case e::first_secondary_after:
      return first_then_second(k, 1, 2);
    case e::before_ly:
      if (!followed_by(vars().root_right, "ly")) return kFailed;
      return first_then_second(k, 2, 1);
    case e::vowel_secondary:
      return place_stress(vowel(k), 2);
    case e::one_left_secondary:
      return place_stress(vowel(k, 1), 2);
    case e::one_left_primary:
      return place_stress(vowel(k, 1), 1);
    case e::ative:
      if (place_stress(vowel(k, 1), 2) != kDone) return kFailed;
      keep_ative(k.r);
      return kDone;
    case e::vowel_weighted:
      return place_stress_weighted(vowel(k), 1);
    case e::vowel_weighted_secondary:
      return place_stress_weighted(vowel(k), 2);
    case e::one_left_weighted:
      return place_stress_weighted(vowel(k, 1), 1);
    case e::two_left_weighted:
      return place_stress_weighted(vowel(k, 2), 1);
    case e::one_left_and_first:
      if (write_stress(vowel(k, 1), 1) != kDone) return kFailed;
      return write_stress(syllable_after(vars().root_left, 1), 2);
    case e::before_last_weighted_secondary:
      return place_stress_weighted(before_last(k.r), 2);
    case e::two_left_primary:
      return place_stress(vowel(k, 2), 1);
    case e::vowel_primary:
      return place_stress(vowel(k), 1);
    case e::first_found:
      if (write_span(k.l, k.a, 1) != kDone) return kFailed;
      vars().except_stress_found = 1;
      return kDone;
    case e::first:
      return write_span(k.l, k.a, 1);
    default:
      return kFailed;
  }
}

}  // namespace

int lookup_except_stress(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  Mark a;
  Mark b;
  int label = find_entry(Dict::except_stress, l, r, &a, &b);
  if (label == kNoEntry) return proc.done(kFailed);
  SyllableSpan first = syllable_after(l, 1);
  SyllableSpan second = first ? syllable_after(first.right, 1) : SyllableSpan{};
  if (second) {
    a = first.right;
    b = second.right;
  }
  return proc.done(run_entry(label, Root{l, r, a, b}));
}

}  // namespace korvan
