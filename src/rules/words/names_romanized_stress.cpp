// Stress of a romanised name: the last syllable is primary, the one before it unstressed.
//
// The two last syllables are found from the word's phones, read leftwards from its end: an
// optional consonant, one or two vowels (two tried first), the split point, one optional
// consonant (first tried absent), one or two vowels, and then every further consonant. The split
// point is the mark left of a punctuation character (a hyphen of "xi-an") straight before the
// last vowels, after which a consonant may follow; failing that, an optional consonant and then
// an optional punctuation character. Every choice is tried in that order until the whole pattern
// holds, so in /b e J I G/ the split falls before /J/ and the first syllable reaches back over
// /b/. When no split is found, or the split or the syllable's start falls inside a syllable that
// the syllabification laid otherwise (its onsets differ: /w a t | s c n/), the last two syllable
// tokens are used as they stand.
#include "rules/words/names_skeleton.h"
#include "tessel/core/access.h"

namespace korvan {
namespace {

// The word's last phones, from its end leftwards: enough for every element before the final
// run of consonants, which is walked in the tessel.
constexpr int kLook = 8;

struct Phones {
  SyncMark* left[kLook] = {};
  PhoneClass cls[kLook] = {};
  int n = 0;

  bool is(int k, PhoneClass c) const { return k < n && cls[k] == c; }
  bool vowels(int k, int count) const {
    for (int i = k; i < k + count; ++i) {
      if (!is(i, PhoneClass::vow)) return false;
    }
    return true;
  }
  // The mark left of the k phones read so far.
  SyncMark* mark(int k) const { return k == 0 ? vars().word_right.get() : left[k - 1]; }
};

TokenAt phone_in_word_left_of(SyncMark* m) {
  TokenAt t = token_left(Stream::phone, m);
  if (!t || precedes(t.left(), vars().word_left)) return {nullptr, Stream::phone};
  return t;
}

Phones last_phones() {
  Phones p;
  SyncMark* m = vars().word_right;
  while (p.n < kLook) {
    TokenAt t = phone_in_word_left_of(m);
    if (!t) break;
    p.left[p.n] = t.left();
    p.cls[p.n] = static_cast<PhoneClass>(t.get(Field::phone_class));
    ++p.n;
    m = t.left();
  }
  return p;
}

// The mark left of a punctuation character straight left of m, else null.
SyncMark* punct_left_of(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::inp)) return nullptr;
  TokenAt c = token_left(Stream::inp, m);
  return c.has(Field::inp_character_type, CharacterType::punct) ? c.left() : nullptr;
}

// Every consonant left of m within the word.
SyncMark* over_consonants(SyncMark* m) {
  for (TokenAt t = phone_in_word_left_of(m); t.has(Field::phone_class, PhoneClass::con);
       t = phone_in_word_left_of(m)) {
    m = t.left();
  }
  return m;
}

// The syllable before the split, from k phones read: the optional consonant, one or two vowels
// and the consonants before them; the mark a where it starts, or null.
SyncMark* syllable_before(const Phones& p, int k) {
  for (int c = 0; c <= 1; ++c) {
    if (c == 1 && !p.is(k, PhoneClass::con)) continue;
    for (int v = 2; v >= 1; --v) {
      if (p.vowels(k + c, v)) return over_consonants(p.mark(k + c + v));
    }
  }
  return nullptr;
}

// The split b and the start a of the syllable before it, after the last vowels (k phones read).
bool split_after_vowels(const Phones& p, int k, SyncMark*& a, SyncMark*& b) {
  if (SyncMark* punct = punct_left_of(p.mark(k))) {
    for (int c = 1; c >= 0; --c) {
      if (c == 1 && !p.is(k, PhoneClass::con)) continue;
      a = syllable_before(p, k + c);
      if (a != nullptr) {
        b = punct;
        return true;
      }
    }
  }
  for (int c = 1; c >= 0; --c) {
    if (c == 1 && !p.is(k, PhoneClass::con)) continue;
    SyncMark* reached = p.mark(k + c);
    for (SyncMark* split : {punct_left_of(reached), reached}) {
      if (split == nullptr) continue;
      a = syllable_before(p, k + c);
      if (a != nullptr) {
        b = split;
        return true;
      }
    }
  }
  return false;
}

// A mark that syllabification put inside a syllable cannot end a syllable of its own.
bool inside_syllable(SyncMark* m) {
  if (is_defined(m, Stream::syllable)) return false;
  SyncMark* l = nearest_left(Stream::syllable, m);
  return l != nullptr && right_link(l, Stream::syllable).is_token();
}

bool find_split(SyncMark*& a, SyncMark*& b) {
  const Phones p = last_phones();
  for (int c = 1; c >= 0; --c) {
    if (c == 1 && !p.is(0, PhoneClass::con)) continue;
    for (int v = 2; v >= 1; --v) {
      if (p.vowels(c, v) && split_after_vowels(p, c + v, a, b)) {
        return !inside_syllable(a) && !inside_syllable(b);
      }
    }
  }
  return false;
}

}  // namespace

int romanized_name_stress() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  SyncMark* a = nullptr;
  SyncMark* b = nullptr;
  if (!find_split(a, b) && !last_two_syllables(a, b)) return proc.done(kDone);
  Mark l = a;
  Mark m = b;
  write(Stream::syllable, span(l, m), 0);
  write(Stream::syllable, span(m, vars().word_right), 1);
  return proc.done(kDone);
}

}  // namespace korvan
