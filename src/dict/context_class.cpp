// The context classifiers. Each is a list of rules, first that applies wins; a rule that needs a
// previous or next word does not apply when there is none. Word sets by what their membership
// means: a previous word that asks for the second reading (class2_previous_words: "to", "will"),
// for the first (class1_previous_words: "the", "a"), and so on.
#include "dict/context_class.h"

#include "dict/dict_procedure.h"
#include "dict/word_callbacks.h"
#include "dict/word_dict_context.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct KeySpan {
  SyncMark* left;
  SyncMark* right;

  bool has_prefix() const { return !same_place(vars().word_left, left); }
  bool has_ending() const { return !same_place(right, vars().word_right); }
  bool prefix_in(WordSet s) const {
    return has_prefix() && in_word_set(s, Stream::inp, vars().word_left, left);
  }
  bool ending_in(WordSet s) const {
    return has_ending() && in_word_set(s, Stream::inp, right, vars().word_right);
  }
  bool ending_is(const LetterPattern& p) const { return spells(right, vars().word_right, p); }
};

// Class c, and the result that says a class was given.
int given(int c) {
  vars().context_class = c;
  return kDone;
}

int none() {
  vars().context_class = 0;
  return kFailed;
}

int word_context(const KeySpan& k) {
  Token* before = previous_word(k.left);
  if (k.ending_in(WordSet::class2_endings)) return given(2);
  if (word_in_set(before, WordSet::class2_previous_words)) return given(2);
  if (k.prefix_in(WordSet::class2_prefixes)) return given(2);
  if (k.ending_in(WordSet::class2_endings_more)) return given(2);
  if (word_in_set(before, WordSet::determiner_words) ||
      word_in_set(before, WordSet::modifier_words)) {
    if (k.ending_is("s") || k.ending_is("es")) return given(1);
    if (!k.has_ending()) return given(2);
    return kDone;  // another ending: the class stays as it was
  }
  if (word_in_set(before, WordSet::class1_previous_words)) return given(1);
  if (word_in_set(before, WordSet::class1_previous_words_more)) return given(1);
  if (word_in_set(next_word(k.right), WordSet::determiner_words)) return given(1);
  return none();
}

// Whether the phrase the key stands in is a question; also when no phrase token is found.
bool in_question(SyncMark* l) {
  SyncMark* start = nearest_left(Stream::inton_phr, l);
  TokenAt phrase = start != nullptr ? token_right(Stream::inton_phr, start) : TokenAt{};
  return !phrase || phrase.has(Field::inton_phr_type, PhraseType::question);
}

int phrase_context(const KeySpan& k) {
  if (k.ending_in(WordSet::class2_endings)) return given(2);
  if (k.has_prefix()) {
    if (k.prefix_in(WordSet::phrase_class2_prefixes)) return given(2);
    if (k.prefix_in(WordSet::phrase_class3_prefixes)) return given(3);
    return kDone;  // another prefix: the class stays as it was
  }
  if (k.ending_is("s")) return given(2);
  if (k.ending_is("ly")) return given(3);
  Token* before = previous_word(k.left);
  if (word_in_set(before, WordSet::class1_previous_words) ||
      word_in_set(before, WordSet::modifier_words)) {
    return given(3);
  }
  if (word_in_set(before, WordSet::class3_previous_words)) return given(3);
  if (word_in_set(before, WordSet::determiner_words)) return given(in_question(k.left) ? 3 : 2);
  return none();
}

int ly_est(const KeySpan& k) {
  if (followed_by(k.right, "ly") || followed_by(k.right, "est")) return given(3);
  Token* before = previous_word(k.left);
  if (before != nullptr && !k.has_ending() && word_in_set(before, WordSet::class3_previous_words)) {
    return given(3);
  }
  return none();
}

template <int (*Rules)(const KeySpan&)>
int classify(SyncMark* key_left, SyncMark* key_right) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(Rules(KeySpan{key_left, key_right}));
}

}  // namespace

int classify_word_context(SyncMark* key_left, SyncMark* key_right) {
  return classify<word_context>(key_left, key_right);
}

int classify_ly_est(SyncMark* key_left, SyncMark* key_right) {
  return classify<ly_est>(key_left, key_right);
}

int classify_phrase_context(SyncMark* key_left, SyncMark* key_right) {
  return classify<phrase_context>(key_left, key_right);
}

int reduce_e_vowel(SyncMark* key_left, SyncMark* key_right) {
  Procedure proc;
  if (!proc) return kFailed;
  TokenAt last = token_left(Stream::phone, vars().root_right);
  TokenAt before = last ? token_left(Stream::phone, last.left()) : TokenAt{};
  if (!before.is(Phone::e)) return proc.done(kFailed);
  if (write(Stream::phone, span(before.left(), before.right()), "/X/") != kDone) {
    return proc.done(kFailed);
  }
  if (key_left != nullptr && key_right != nullptr) {
    call_back(word_callbacks().set_syllable_stress, 0, key_left, key_right);
  }
  return proc.done(kDone);
}

int set_two_syllable_stress(SyncMark* /*mark*/, int code) {
  struct Pair {
    int first, second;  // 0: unchanged
  };
  constexpr Pair kCodes[] = {{1, 0}, {0, 1}, {1, 2}, {2, 1}};
  Procedure proc;
  if (!proc) return kFailed;
  TokenAt first = token_right(Stream::syllable, vars().root_left);
  TokenAt second = first ? token_right(Stream::syllable, first.right()) : TokenAt{};
  if (code < 1 || code > 4 || !second) return proc.done(kDone);
  Mark s1 = first.right();
  Mark s2 = second.right();
  Mark s0 = first.left();
  const Pair& p = kCodes[code - 1];
  if (p.first != 0) write(Stream::syllable, span(s0, s1), p.first);
  if (p.second != 0) write(Stream::syllable, span(s1, s2), p.second);
  return proc.done(kDone);
}

}  // namespace korvan
