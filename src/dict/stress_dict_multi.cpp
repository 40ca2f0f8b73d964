// Roots whose stress depends on their context: the noun and the verb of "record", "present",
// "object". Each entry asks a context classifier and writes one of two stress patterns; after
// every hit the unstressed vowels are reduced.
#include "dict/context_class.h"
#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/stress_dict_syllables.h"
#include "dict/word_callbacks.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using Classifier = int (*)(SyncMark*, SyncMark*);

int class_by(Classifier c, SyncMark* l, SyncMark* r) {
  c(l, r);
  return vars().context_class;
}

// The two-syllable pattern code_if when the classifier gives the class, else code_else.
struct CodeChoice {
  int label;
  Classifier classifier;
  int when_class;
  int code_if;
  int code_else;
};

constexpr CodeChoice kCodeChoices[] = {
    {entry::multi_stress::noun_first_verb_second, classify_word_context, 2, 2, 3},
    {entry::multi_stress::verb_second, classify_word_context, 2, 2, 1},
    {entry::multi_stress::noun_first, classify_word_context, 1, 3, 2},
    {entry::multi_stress::ly_est_second, classify_ly_est, 3, 2, 3},
    {entry::multi_stress::verb_second_by_word, classify_word_context, 2, 2, 1},
};

// The root's last phone (just left of root_right) := phone; skipped when there is none.
void replace_last_phone(const PhoneString& phone) {
  TokenAt last = token_left(Stream::phone, vars().root_right);
  if (last) write(Stream::phone, span(last.left(), vars().root_right), phone);
}

int two_syllables(SyncMark* r, int code) { return set_two_syllable_stress(r, code); }

int by_phrase_then_word(SyncMark* l, SyncMark* r) {
  if (class_by(classify_phrase_context, l, r) == 3) return two_syllables(r, 1);
  return two_syllables(r, class_by(classify_word_context, l, r) == 2 ? 2 : 1);
}

using VowelStep = int (*)(SyncMark* l, SyllableSpan v);

// The vowel syllable first; then `yes` when the classifier gives the class, else `no`.
int by_class(SyncMark* l, SyncMark* r, Classifier c, int when_class, VowelStep yes, VowelStep no) {
  SyllableSpan v = root_vowel_syllable(r);
  return class_by(c, l, r) == when_class ? yes(l, v) : no(l, v);
}

int reduce(SyncMark*, SyllableSpan v) {
  reduce_e_vowel(v.left, v.right);
  return kDone;
}
int secondary(SyncMark*, SyllableSpan v) { return place_stress(v, 2); }
int first_primary(SyncMark* l, SyllableSpan) { return write_stress(syllable_after(l, 1), 1); }
int second_primary(SyncMark* l, SyllableSpan) { return write_stress(syllable_after(l, 2), 1); }

int run_entry(int label, SyncMark* l, SyncMark* r) {
  namespace e = entry::multi_stress;
  for (const CodeChoice& c : kCodeChoices) {
    if (c.label == label) {
      return two_syllables(r,
                           class_by(c.classifier, l, r) == c.when_class ? c.code_if : c.code_else);
    }
  }
  switch (label) {
    case e::by_phrase_then_word:
      return by_phrase_then_word(l, r);
    case e::secondary_or_first:
      return by_class(l, r, classify_word_context, 2, secondary, first_primary);
    case e::secondary_or_second:
      return by_class(l, r, classify_word_context, 1, secondary, second_primary);
    case e::secondary_or_reduced:
      return by_class(l, r, classify_phrase_context, 2, secondary, reduce);
    case e::reduced_by_phrase:
      return by_class(l, r, classify_phrase_context, 3, reduce, secondary);
    case e::reduced_by_word:
      return by_class(l, r, classify_word_context, 1, reduce, secondary);
    case e::s_noun_second:
      if (class_by(classify_word_context, l, r) == 1) replace_last_phone("/s/");
      return two_syllables(r, 2);
    case e::s_noun_first:
      if (class_by(classify_word_context, l, r) != 1) return two_syllables(r, 2);
      replace_last_phone("/s/");
      return two_syllables(r, 3);
    case e::s_or_z:
      if (class_by(classify_phrase_context, l, r) == 3) {
        replace_last_phone("/s/");
      } else {
        replace_last_phone("/z/");
      }
      return two_syllables(r, 2);
    default:
      return kFailed;
  }
}

}  // namespace

int lookup_multi_stress(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  int label = find_entry(Dict::multi_stress, l, r);
  if (label == kNoEntry || run_entry(label, l, r) != kDone) return proc.done(kFailed);
  call_back(word_callbacks().reduce_vowels);
  return proc.done(kDone);
}

}  // namespace korvan
