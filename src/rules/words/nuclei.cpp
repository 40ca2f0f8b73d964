// Nuclei and phone stress finish every word. A nucleus is a vowel phone with the r, l, y or w
// that follows it inside its syllable (/Ar/ in "car"); a vowel after a vowel starts a nucleus of
// its own. Every phone then takes the stress of its syllable; in a function word the consonants
// outside a nucleus are unstressed, while a post-vocalic liquid or glide keeps the vowel's stress.
#include "rules/text/inp_text.h"
#include "rules/words/word_rules.h"
#include "tessel/core/marks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The phone of the next step right of m in the phone stream, crossing empty marks that are no
// syllable marks (the nucleus's boundary); null at a syllable mark or the stream's end.
Token* next_phone_in_syllable(SyncMark* m) {
  for (Link l = right_link(m, Stream::phone);; l = right_link(l.mark(), Stream::phone)) {
    if (l.is_token()) return l.token();
    if (!l.is_mark() || is_defined(l.mark(), Stream::syllable)) return nullptr;
  }
}

bool is_vowel(const Token* p) {
  return record_field(Stream::phone, token_data(p), Field::phone_class) ==
         static_cast<int>(PhoneClass::vow);
}

// r, l, y and w: sonorants that are neither vowels nor nasals.
bool joins_nucleus(const Token* p) {
  const std::uint8_t* r = token_data(p);
  return !is_vowel(p) &&
         record_field(Stream::phone, r, Field::phone_sonority) == static_cast<int>(Sonority::son) &&
         record_field(Stream::phone, r, Field::phone_manner_of_artic) !=
             static_cast<int>(Manner::nas);
}

// The end of the nucleus that begins with the vowel v.
SyncMark* nucleus_end(Token* v) {
  SyncMark* end = v->right;
  if (is_defined(end, Stream::syllable)) return end;
  for (Token* p = next_phone_in_syllable(end); p != nullptr && joins_nucleus(p);
       p = next_phone_in_syllable(end)) {
    end = p->right;
    if (is_defined(end, Stream::syllable)) break;
  }
  return end;
}

// The word's phone marks, when both ends of the word are marks of the phone stream.
bool word_phone_ends(SyncMark*& from, SyncMark*& to) {
  SyncMark* l = vars().word_left;
  SyncMark* r = vars().word_right;
  if (l == nullptr || r == nullptr) return false;
  if (!is_defined(l, Stream::phone) || !is_defined(r, Stream::phone)) return false;
  from = gap_rightmost(Stream::phone, l);
  to = gap_rightmost(Stream::phone, r);
  return true;
}

// The nucleus stream learns both ends of a nucleus before it is laid. A phone mark whose place
// among the letter marks is undecided (a phone split inside a letter) finds its neighbours only
// along the phone stream, so it goes second, once the other end is there to be found.
void project_ends(SyncMark* left, SyncMark* right) {
  if (is_nonsequential(left)) {
    project(right, {Stream::nucleus});
    project(left, {Stream::nucleus});
  } else {
    project(left, {Stream::nucleus});
    project(right, {Stream::nucleus});
  }
}

Stress stress_of(int syllable_value) {
  if (syllable_value == 1) return Stress::stress1;
  if (syllable_value == 2) return Stress::stress2;
  return Stress::stress0;
}

void set_stress(Token* p, Stress s) {
  set_record_field(Stream::phone, token_data(p), Field::phone_stress, static_cast<int>(s));
}

void stress_by_syllables(SyncMark* from, SyncMark* to) {
  if (!is_defined(from, Stream::syllable) || !is_defined(to, Stream::syllable)) return;
  for (TokenAt syl : tokens(Stream::syllable, from, to)) {
    if (!is_defined(syl.left(), Stream::phone) || !is_defined(syl.right(), Stream::phone)) continue;
    const Stress s = stress_of(syl.value());
    for (TokenAt p : tokens(Stream::phone, syl.left(), syl.right())) set_stress(p.token, s);
  }
}

// Consonants that start a nucleus or lie outside every nucleus lose their stress.
void unstress_function_consonants(SyncMark* from, SyncMark* to) {
  bool in_nucleus = false;
  for (TokenAt p : tokens(Stream::phone, from, to)) {
    bool starts = false;
    if (is_defined(p.left(), Stream::nucleus)) {
      in_nucleus = right_link(p.left(), Stream::nucleus).is_token();
      starts = in_nucleus;
    }
    if (!is_vowel(p.token) && (!in_nucleus || starts)) set_stress(p.token, Stress::stress0);
  }
}

}  // namespace

int mark_nuclei() {
  Procedure proc{Stream::syllable};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* from = nullptr;
  SyncMark* end = nullptr;
  if (!word_phone_ends(from, end)) return proc.done(kDone);
  v.nucleus_left = from;
  while (v.nucleus_left.get() != end) {
    Link next = right_link(v.nucleus_left, Stream::phone);
    if (next.is_mark()) {
      v.nucleus_left = next.mark();
      continue;
    }
    Token* p = next.token();
    if (p == nullptr) break;
    if (is_vowel(p)) {
      v.nucleus_right = nucleus_end(p);
      project_ends(v.nucleus_left, v.nucleus_right);
      write_value(Stream::nucleus, v.nucleus_left, v.nucleus_right,
                  static_cast<std::uint8_t>(NucleusName::nuc));
    }
    v.nucleus_left = p->right;
  }
  return proc.done(kDone);
}

int phone_stress() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* from = nullptr;
  SyncMark* to = nullptr;
  if (!word_phone_ends(from, to)) return proc.done(kDone);
  v.phone_left = from;
  v.phone_right = to;
  stress_by_syllables(v.word_left, v.word_right);
  if (token_right(Stream::word, v.word_left).has(Field::word_function, Function::funct)) {
    unstress_function_consonants(v.phone_left, v.phone_right);
  }
  return proc.done(kDone);
}

}  // namespace korvan
