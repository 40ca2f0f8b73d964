// Long vowels: whether a vowel letter takes its long value (the a of make, the i of wide) from
// the open syllable or the suffix that follows it, before the letter's own rules are asked.
//
// The rules are tried in order and the first that applies decides; two of them block, leaving
// the vowel to its own rules (the doubled consonant of "tell", the "ck" of "back"). The long
// value is the letter's strong pronunciation (a /e/, e /i/, i /Y/, o /o/, u /u/); a u after
// some consonants reads /yu/ instead (cute, music).
#include "rules/words/letters.h"

namespace korvan {
namespace {

constexpr int kU = static_cast<int>(InpChar::u);
constexpr int kI = static_cast<int>(InpChar::i);
constexpr int kA = static_cast<int>(InpChar::a);

// Only consonant letters stand between the root start and the vowel.
bool first_vowel(SyncMark* l) { return letters(l).left("^{con}*") != nullptr; }

bool doubled_consonant_after(SyncMark* r) {
  SyncMark* second = letters(r).right("{con}");
  return second != nullptr && letters(second).right(".") != nullptr &&
         letter_right(second) == letter_right(r);
}

// The suffix-like endings after which a vowel is long, each reaching the root end.
bool long_ending(SyncMark* m) {
  return letters(m).right("(ette|e|ent|ence|ency)$") != nullptr ||
         letters(m).right("(ant|ance|ancy|eous|ous)$") != nullptr;
}

// One consonant phone right of r, then the letters p: the t of "nation" before "io".
bool consonant_phone_then(SyncMark* r, const LetterPattern& p) {
  SyncMark* m = phones(r).right("{con}");
  return m != nullptr && letters(m).right(p) != nullptr;
}

// The vowel right of l, its right mark and its letter, and whether the rule that reads it long
// asks for the palatal step behind it.
struct Vowel {
  SyncMark* l;
  SyncMark* r;
  int letter;
  bool palatal_step = false;
};

// nature, procedure: the consonant before a long u turns palatal when /l/ or /r/ and an e
// follow.
void palatal_before_long_u(const Vowel& v) {
  if (v.letter != kU || letters(v.l).left("{vow}{con}*[tds]") == nullptr) return;
  SyncMark* m = phones(v.r).right("[lr]");
  if (m != nullptr && letters(m).right("e") != nullptr) palatalize(v.l);
}

bool blocked(Vowel& x) {
  SyncMark* l = x.l;
  SyncMark* r = x.r;
  const int v = x.letter;
  if (doubled_consonant_after(r)) return true;                               // tell
  if (letters(r).right("ck") != nullptr) return true;                        // back
  if (letters_from(vars().root_right).left("ique") != nullptr) return true;  // unique
  return v == kU && letters(l).left("q") != nullptr;
}

bool reads_yu(Vowel& x) {
  SyncMark* l = x.l;
  SyncMark* r = x.r;
  const int v = x.letter;
  if (v != kU) return false;
  if (letters(l).left("([bcfhmp]|nn)") != nullptr &&
      letters(r).right("([mn][bcdgptk]|dg|{con}{con}{con}|[lr]{con})") == nullptr &&
      letters(r).right("{con}*(ie|e|eau|iar|ar|ion|ive)$") != nullptr) {
    return true;  // cute, fume
  }
  if (letters(l).left("^[bcfhmn]") != nullptr && letters(r).right("ri") != nullptr) return true;
  return letters(l).left("^") != nullptr && letters(r).right("{con}{vow}") != nullptr;  // unit
}

// The rules that read the vowel long, in their order: before an ending (wide, final), before a
// suffix (cute, vague), before a vowel (nation, table), and in an open first syllable (major).
bool reads_long_by_ending(Vowel& x) {
  SyncMark* l = x.l;
  SyncMark* r = x.r;
  const int v = x.letter;
  if (v == kI && letters(r).right("de$") != nullptr) return true;  // wide
  if (letters(l).left("^{con}*{vow}{con}+") != nullptr && letters(r).right("{con}e$") != nullptr &&
      root_in(WordSet::second_syllable_roots)) {
    return true;  // compete
  }
  if (first_vowel(l) && letters(r).right("{con}al$") != nullptr) return true;  // final
  if (v == kI && letters(l).left("{vow}{con}+") != nullptr && letters(r).right("le$") != nullptr) {
    return true;  // senile
  }
  return false;
}

bool reads_long_before_suffix(Vowel& x) {
  SyncMark* l = x.l;
  SyncMark* r = x.r;
  const int v = x.letter;
  SyncMark* m = letters(r).right("(st|th|qu|![wx]{con})");
  if (m != nullptr && long_ending(m) &&
      !(v == kI && letters(l).left("{vow}{con}+") != nullptr)) {  // not definite
    x.palatal_step = true;
    return true;  // cute, nature
  }
  if (first_vowel(l) && letters(r).right("gue$") != nullptr) return true;  // vague
  if (v == kU && (letters(r).right("(e|ette|ent|ence|ency)$") != nullptr ||
                  letters(r).right("(ant|ance|ancy|al|ous)$") != nullptr)) {
    return true;  // due, usual
  }
  return false;
}

bool reads_long_before_vowel(Vowel& x) {
  SyncMark* l = x.l;
  SyncMark* r = x.r;
  const int v = x.letter;
  if (v != kI && consonant_phone_then(r, "[ie]{vow}") &&
      letters(r).right("![dgst]{con}ion$") == nullptr) {
    return true;  // nation, region; not onion
  }
  if (first_vowel(l) && letters(r).right("{con}le$") != nullptr) return true;  // table
  if (letters(r).right("(ical|ic|ify|sory|sis)$") != nullptr) return true;     // basis
  if (v != kI && consonant_phone_then(r, "ar$")) return true;                  // polar
  return consonant_phone_then(r, "ive$");                                      // native
}

bool reads_long_in_open_syllable(Vowel& x) {
  SyncMark* l = x.l;
  SyncMark* r = x.r;
  const int v = x.letter;
  if (first_vowel(l) && letters(r).right("![xw]{con}(ax|ex|us|red|or|o|en)$") != nullptr) {
    return true;  // major, open
  }
  if (v != kA && letters(l).left("^{~vow}*({vow}+{con}+|)") != nullptr &&
      letters(r).right("![dt]{con}a$") != nullptr) {
    x.palatal_step = true;  // asked for, though no e follows the l or r here
    return true;            // arena
  }
  if (first_vowel(l) && letters(r).right("(![x]{con}|)(ate|i|ey|ie)$") != nullptr) return true;
  if (!first_vowel(l)) return false;
  SyncMark* run_end = letters(r).right("{con}+");  // the whole run, never a shorter one
  return run_end != nullptr && letters(run_end).right("ation$") != nullptr && onset_ok_at(r);
}

constexpr PhoneString kLong[] = {"/e/", "/i/", "/Y/", "/o/", "/u/"};

// The letter's long value, from letter_token.
int write_long(SyncMark* l, SyncMark* r) {
  const int strong = vars().letter_token.get(Field::inp_strong_pronunc);
  for (const PhoneString& p : kLong) {
    if (p.values[0] == strong) return write(Stream::phone, span(l, r), p);
  }
  return kFailed;
}

int long_value(SyncMark* l, SyncMark* r) {
  Vowel v{l, r, letter_right(l)};
  if (blocked(v)) return kFailed;
  if (reads_yu(v)) return write(Stream::phone, span(l, r), "/y u/");
  if (!reads_long_by_ending(v) && !reads_long_before_suffix(v) && !reads_long_before_vowel(v) &&
      !reads_long_in_open_syllable(v)) {
    return kFailed;
  }
  int written = write_long(l, r);
  if (written == kDone && v.palatal_step) palatal_before_long_u(v);
  return written;
}

}  // namespace

int long_vowel(Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  return proc.done(long_value(l, r));
}

}  // namespace korvan
