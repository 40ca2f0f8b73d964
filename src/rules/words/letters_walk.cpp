// The two walks over the letters of a root: consonants first, then vowels.
//
// Both hand each letter to its procedure with the marks around it and go on from the mark the
// procedure hands back, so the letters a rule takes with it ("ch", "igh", the u of "qu") are
// not visited again. The vowel walk skips a vowel that a consonant rule already took and tries
// the long reading of each vowel before the letter's own rules.
#include "rules/words/letters.h"

namespace korvan {
namespace {

using LetterProc = int (*)(Mark&, Mark&);

LetterProc consonant_procedure(int letter) {
  switch (static_cast<InpChar>(letter)) {
    case InpChar::b:
      return lts_b;
    case InpChar::c:
      return lts_c;
    case InpChar::d:
      return lts_d;
    case InpChar::f:
      return lts_f;
    case InpChar::g:
      return lts_g;
    case InpChar::h:
      return lts_h;
    case InpChar::j:
      return lts_j;
    case InpChar::k:
      return lts_k;
    case InpChar::l:
      return lts_l;
    case InpChar::m:
      return lts_m;
    case InpChar::n:
      return lts_n;
    case InpChar::p:
      return lts_p;
    case InpChar::q:
      return lts_q;
    case InpChar::r:
      return lts_r;
    case InpChar::s:
      return lts_s;
    case InpChar::t:
      return lts_t;
    case InpChar::v:
      return lts_v;
    case InpChar::w:
      return lts_w;
    case InpChar::x:
      return lts_x;
    case InpChar::y:
      return lts_y;
    case InpChar::z:
      return lts_z;
    default:
      return nullptr;  // an apostrophe or a hyphen has no sound of its own
  }
}

LetterProc vowel_procedure(int letter) {
  switch (static_cast<InpChar>(letter)) {
    case InpChar::a:
      return lts_a;
    case InpChar::e:
      return lts_e;
    case InpChar::i:
      return lts_i;
    case InpChar::o:
      return lts_o;
    case InpChar::u:
      return lts_u;
    default:
      return nullptr;
  }
}

}  // namespace

bool under_phones(SyncMark* v, SyncMark* r) {
  SyncMark* m = nearest_left(Stream::phone, v);
  SyncMark* end = nearest_right(Stream::phone, r);
  if (m == nullptr || end == nullptr) return false;
  while (m != end) {
    Token* t = right_link(m, Stream::phone).token();
    if (t == nullptr) return false;
    m = t->right;
  }
  return true;
}

bool same_phone(const Token* a, const Token* b) {
  return record_field(Stream::phone, token_data(a), Field::phone_name) ==
         record_field(Stream::phone, token_data(b), Field::phone_name);
}

// The letters' marks of the root, from its first letter to the end of its gap.
bool root_span(SyncMark*& from, SyncMark*& end) {
  SyncMark* l = vars().root_left;
  SyncMark* r = vars().root_right;
  if (l == nullptr || r == nullptr || !is_defined(l, Stream::inp) || !is_defined(r, Stream::inp)) {
    return false;
  }
  from = gap_rightmost(Stream::inp, l);
  end = gap_rightmost(Stream::inp, r);
  return true;
}

int lts_consonants() {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  SyncMark* from = nullptr;
  SyncMark* end = nullptr;
  if (!root_span(from, end)) return proc.done(kDone);
  Mark c = from;
  Mark r;
  while (c.get() != end && c.get() != vars().root_right.get()) {
    Token* letter = first_token_right(Stream::inp, c, end);
    if (letter == nullptr) break;
    r = letter->right;
    TokenAt t{letter, Stream::inp};
    if (!t.has(Field::inp_letter_type, LetterType::vow)) {
      if (LetterProc rule = consonant_procedure(t.value())) rule(c, r);
    }
    c = r.get();
  }
  return proc.done(kDone);
}

int lts_vowels() {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  SyncMark* from = nullptr;
  SyncMark* end = nullptr;
  if (!root_span(from, end)) return proc.done(kDone);
  Mark v = from;
  Mark r;
  while (v.get() != end && v.get() != vars().root_right.get()) {
    Token* letter = first_token_right(Stream::inp, v, end);
    if (letter == nullptr) break;
    r = letter->right;
    LetterProc rule = vowel_procedure(TokenAt{letter, Stream::inp}.value());
    if (rule != nullptr && !under_phones(v, r)) {
      vars().letter_token.copy_from(v);
      if (long_vowel(v, r) == kDone) {
        palatalize(v);
      } else {
        rule(v, r);
      }
    }
    v = r.get();
  }
  return proc.done(kDone);
}

}  // namespace korvan
