// The letter walk of the whole-word letter rule sets: over each root morph of the word that has
// no phones yet, the consonant pass, the vowel pass and the merge of doubled phones.
//
// A letter the text stage left under a GAP phone is not read; the GAP phone left of the letter
// just read is dropped, so the phones of the letters close up.
#include "rules/words/letters.h"
#include "rules/words/names_skeleton.h"
#include "tessel/core/access.h"

namespace korvan {
namespace {

const NameLetterRow* row_of(std::span<const NameLetterRow> rows, int letter) {
  for (const NameLetterRow& row : rows) {
    if (row.letter == letter) return &row;
  }
  return nullptr;
}

// A phone token reaches over m from both sides: m lies inside what one rule took ("hs").
bool inside_phone(SyncMark* m) {
  if (is_defined(m, Stream::phone)) return false;
  SyncMark* l = nearest_left(Stream::phone, m);
  return l != nullptr && right_link(l, Stream::phone).is_token();
}

// The first alternative that holds at l and does not cut into the phone of letters another rule
// took together: the "ah" of "chanukahs" leaves the h to the /S/ of "hs".
int first_row(std::span<const LetterRule> rules, SyncMark* l, Mark& r) {
  for (const LetterRule& rule : rules) {
    SyncMark* from = l;
    SyncMark* e = letter_rule_matches(rule, l, &from);
    if (e == nullptr || inside_phone(from) || inside_phone(e)) continue;
    Mark end = e;
    write(Stream::phone, span(from, end), rule.phones);
    r = end.get();
    return kDone;
  }
  return kFailed;
}

// One letter's row over the letter at l; r moves behind the letters it takes.
void apply_row(const NameLetterRow& row, Mark& l, Mark& r) {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return;
  if (row.rules.empty()) {
    proc.done(write(Stream::phone, span(l, r), row.phones));
    return;
  }
  proc.done(first_row(row.rules, l, r));
}

bool is_gap_phone(const Token* t) {
  return t != nullptr && record_field(Stream::phone, token_data(t), Field::phone_name) == 0;
}

// The first phone token right of m is a GAP phone.
bool gap_right(SyncMark* m) {
  SyncMark* p = nearest_left(Stream::phone, m);
  return p != nullptr && is_gap_phone(first_token_right(Stream::phone, p, nullptr));
}

// A GAP phone straight left of m goes, and m leaves the phone stream, so that the phone right
// of m reaches back over the letters the GAP lay on. The root's own start stays.
void drop_gap_left(SyncMark* m) {
  if (m == nullptr || m == vars().root_left.get() || !is_defined(m, Stream::phone)) return;
  Link left = left_link(m, Stream::phone);
  if (!left.is_token() || !is_gap_phone(left.token())) return;
  erase(Stream::phone, span(left.token()->left, m));
  if (left_link(m, Stream::phone).is_mark()) remove_sync(Stream::phone, m);
}

bool vowel_letter(Token* letter) {
  return TokenAt{letter, Stream::inp}.has(Field::inp_letter_type, LetterType::vow);
}

int consonant_pass(const NameLetterSet& set) {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  SyncMark* from = nullptr;
  SyncMark* end = nullptr;
  if (!root_span(from, end)) return proc.done(kDone);
  Mark c = from;
  Mark before;  // the left mark of the letter before c
  Mark r;
  while (c.get() != end && c.get() != vars().root_right.get()) {
    Token* letter = first_token_right(Stream::inp, c, end);
    if (letter == nullptr) break;
    r = letter->right;
    if (!vowel_letter(letter)) {
      const NameLetterRow* row = row_of(set.consonants, TokenAt{letter, Stream::inp}.value());
      if (row != nullptr && !gap_right(c)) apply_row(*row, c, r);
      drop_gap_left(c);
      if (set.gap_left_of_previous) drop_gap_left(before);
    }
    before = c.get();
    c = r.get();
  }
  return proc.done(kDone);
}

int vowel_pass(const NameLetterSet& set) {
  Procedure proc{Stream::word, Stream::morph};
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
    const NameLetterRow* row = row_of(set.vowels, TokenAt{letter, Stream::inp}.value());
    if (row != nullptr && !under_phones(v, r) && !gap_right(v)) {
      apply_row(*row, v, r);
      if (set.after_vowel != nullptr) set.after_vowel(v, r);
      drop_gap_left(v);
    }
    v = r.get();
  }
  return proc.done(kDone);
}

bool r_colored_then_r(const Token* a, const Token* b) {
  return record_field(Stream::phone, token_data(a), Field::phone_name) == PhoneSym('R').value &&
         record_field(Stream::phone, token_data(b), Field::phone_name) == PhoneSym('r').value;
}

// "tt" gives one /t/, "ttt" two: a merged pair is not merged again with the phone behind it.
void merge_phones(const NameLetterSet& set) {
  SyncMark* end = vars().root_right;
  SyncMark* m = nearest_right(Stream::phone, vars().root_left);
  while (m != nullptr && m != end) {
    Token* a = first_token_right(Stream::phone, m, end);
    if (a == nullptr) return;
    Token* b = first_token_right(Stream::phone, a->right, end);
    if (b == nullptr) return;
    if (!same_phone(a, b) && !(set.merge_r_colored && r_colored_then_r(a, b))) {
      m = a->right;
      continue;
    }
    Mark behind = b->right;
    vars().phone_token.copy_from(a->left);
    write(Stream::phone, span(a->left, behind), vars().phone_token);
    m = behind;
  }
}

bool root_has_phones(SyncMark* left, SyncMark* right) {
  TokenAt p{first_token_right(Stream::phone, nearest_right(Stream::phone, left), right),
            Stream::phone};
  return p.has(Field::phone_class, PhoneClass::vow) || p.has(Field::phone_class, PhoneClass::con);
}

void read_root(const NameLetterSet& set) {
  consonant_pass(set);
  vowel_pass(set);
  project(vars().root_right, {Stream::phone});
  merge_phones(set);
}

}  // namespace

int name_letters(const NameLetterSet& set) {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  project(v.word_left, {Stream::phone});
  project(v.word_right, {Stream::phone});
  for (TokenAt morph : tokens(Stream::morph, gap_rightmost(Stream::morph, v.word_left),
                              gap_rightmost(Stream::morph, v.word_right))) {
    if (!morph.is(MorphName::root)) continue;
    v.root_left = morph.left();
    v.root_right = morph.right();
    if (!root_has_phones(v.root_left, v.root_right)) read_root(set);
    v.root_left = v.root_right.get();
  }
  return proc.done(kDone);
}

}  // namespace korvan
