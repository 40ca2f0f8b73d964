// Letters to sounds for one word: the roots that no dictionary knew get phones by rule, and the
// phones of the suffixes are fitted to the root before them.
//
// Each root morph without phones runs the consonant pass and then the vowel pass over its
// letters; the vowel rules write over the consonants' phones where they take them. A doubled
// letter leaves two equal phones ("ll", "ss", the "kk" of "bookkeeper"), so the root's phones are
// then merged pairwise from the left. Last, a suffix of one /z/ or /d/ is devoiced after a
// voiceless phone (cats, walked), and an /l/ before a suffix that begins with /l/ is dropped (cool
// + ly).
#include "rules/words/letters.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

// A phone token a root's dictionary entry put at its start.
bool root_has_phones(SyncMark* left) {
  return is_defined(left, Stream::phone) && right_link(left, Stream::phone).is_token();
}

// Two equal neighbours become one copy of the first, and the scan goes on behind it, so three
// in a row leave two.
void merge_doubled_phones() {
  SyncMark* end = vars().root_right;
  SyncMark* m = nearest_right(Stream::phone, vars().root_left);
  while (m != nullptr && m != end) {
    Token* a = first_token_right(Stream::phone, m, end);
    if (a == nullptr) return;
    Token* b = first_token_right(Stream::phone, a->right, end);
    if (b == nullptr) return;
    if (!same_phone(a, b)) {
      m = a->right;
      continue;
    }
    SyncMark* behind = b->right;
    vars().phone_token.copy_from(a->left);
    write(Stream::phone, span(a->left, behind), vars().phone_token);
    m = behind;
  }
}

void letters_of_root() {
  lts_consonants();
  lts_vowels();
  if (!is_defined(vars().root_right, Stream::phone)) project(vars().root_right, {Stream::phone});
  merge_doubled_phones();
}

void root_pass() {
  for (TokenAt morph : tokens(Stream::morph, vars().word_left, vars().word_right)) {
    if (!morph.is(MorphName::root)) continue;
    vars().root_left = morph.left();
    vars().root_right = morph.right();
    if (!root_has_phones(vars().root_left)) letters_of_root();
  }
}

// A suffix that is one voiced phone, after a voiceless phone, takes its voiceless partner.
void devoice(SyncMark* s, SyncMark* e, const PhonePattern& alone, const PhoneString& partner) {
  if (phones_from(s).right(alone) == nullptr || phones_from(s).left("{~voic}") == nullptr) return;
  Token* t = first_token_right(Stream::phone, s, e);
  write(Stream::phone, span(t->left, t->right), partner);
}

// "cool" + "ly": the root's /l/ run gives way to the suffix's /l/.
void drop_l_before_l(SyncMark* s) {
  if (phones_from(s).right("l") == nullptr) return;
  SyncMark* x = phones_from(s).left("[^l]l+");
  if (x == nullptr) return;
  vars().phone_token.copy_from(x);
  write(Stream::phone, span(x, s), vars().phone_token);
}

void suffix_pass() {
  for (TokenAt morph : tokens(Stream::morph, vars().word_left, vars().word_right)) {
    if (!morph.is(MorphName::suf)) continue;
    Mark s = morph.left();
    Mark e = morph.right();
    devoice(s, e, "z$", "/s/");  // cats
    devoice(s, e, "d$", "/t/");  // walked
    drop_l_before_l(s);
  }
}

}  // namespace

int letter_to_sound() {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  root_pass();
  suffix_pass();
  return proc.done(kDone);
}

}  // namespace korvan
