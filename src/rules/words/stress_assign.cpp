// The lexical stress of a word of more than one syllable. Prefixes take a secondary stress (or
// none, when reduced), each root group (a root and the suffixes straight after it) gets its
// primary stress from its suffixes and ending, then its vowels are reduced and fixed up by the
// stress; last, a compound's later primary stress becomes secondary ("bookkeeper").
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

constexpr PhoneString kReducedPrefixes[] = {"/x/", "/b x/", "/X n/", "/x m/", "/m x k/"};

// The phones from a to p are exactly one of the reduced prefixes.
bool reduced_prefix(SyncMark* a, SyncMark* p) {
  for (const PhoneString& form : kReducedPrefixes) {
    SyncMark* m = on_right(Stream::phone, a);
    bool same = m != nullptr;
    for (std::uint8_t v : form) {
      TokenAt t = phone_after(m);
      if (!same || !t || t.value() != v) {
        same = false;
        break;
      }
      m = t.right();
    }
    if (same && m == on_right(Stream::phone, p)) return true;
  }
  return false;
}

// The syllable start of the first vowel other than /x/ at or right of a, in the word.
SyncMark* first_full_vowel_syllable(SyncMark* a) {
  SyncMark* end = on_right(Stream::phone, vars().word_right);
  for (TokenAt t = phone_after(a, end); t && at_or_before(t.right(), vars().word_right);
       t = next_phone(t, end)) {
    if (is_vowel(t) && !phone_is(t, 'x')) return on_left(Stream::syllable, t.left());
  }
  return nullptr;
}

int letter_count(SyncMark* a, SyncMark* b) {
  int n = 0;
  SyncMark* from = on_right(Stream::inp, a);
  if (from == nullptr) return 0;
  for (TokenAt c : tokens(Stream::inp, from, b)) {
    if (!at_or_before(c.right(), b)) break;
    ++n;
  }
  return n;
}

// One prefix: kDone when it took the primary stress, so the later ones are left alone.
int stress_one_prefix(TokenAt pre) {
  SyncMark* p = pre.right();
  if (reduced_prefix(pre.left(), p)) {
    write_syllable(on_right(Stream::syllable, pre.left()), p, 0);
    return kFailed;
  }
  SyncMark* s = first_full_vowel_syllable(pre.left());
  if (s == nullptr) return kFailed;  // no full vowel: the prefix keeps its values
  SyncMark* root_end = vars().root_right;
  bool primary =
      in_word_set(WordSet::prefix_stressed_words, Stream::inp, pre.left(), root_end) ||
      (letter_count(vars().word_left, root_end) >= 5 &&
       in_word_set(WordSet::prefix_stressed_long_words, Stream::inp, pre.left(), root_end));
  write_syllable(s, syllable_end_after(s), primary ? 1 : 2);
  return primary ? kDone : kFailed;
}

}  // namespace

int prefix_stress() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  vars().phone_left = vars().word_right.get();
  SyncMark* from = on_right(Stream::morph, vars().word_left);
  SyncMark* to = on_right(Stream::morph, vars().word_right);
  if (from == nullptr || to == nullptr) return proc.done(kDone);
  for (TokenAt m : tokens(Stream::morph, from, to)) {
    if (!m.is(MorphName::pre)) continue;
    vars().phone_left = m.right();
    if (stress_one_prefix(m) == kDone) break;
  }
  return proc.done(kDone);
}

namespace {

// The mark after the root at `root` and every suffix straight after it.
SyncMark* root_group_end(TokenAt root, SyncMark* limit) {
  SyncMark* end = root.right();
  for (TokenAt s = morph_after(end); s && s.is(MorphName::suf); s = morph_after(end)) {
    if (!at_or_before(s.right(), limit)) break;
    end = s.right();
  }
  return end;
}

// A root group of one syllable: 1, or 2 when its prefix bears the stress.
void stress_one_syllable_group(SyncMark* group_end) {
  SyncMark* s = on_right(Stream::syllable, vars().root_left);
  bool prefix_stressed = in_word_set(WordSet::prefix_stressed_words, Stream::inp, vars().word_left,
                                     vars().root_right) ||
                         in_word_set(WordSet::prefix_stressed_long_words, Stream::inp,
                                     vars().word_left, vars().root_right);
  write_syllable(s, on_right(Stream::syllable, group_end), prefix_stressed ? 2 : 1);
}

// A later root's primary stress becomes secondary.
void demote_compound_stress() {
  if (vars().root_count == 1) return;
  bool earlier_root = false;
  for (TokenAt m :
       tokens(Stream::morph, on_right(Stream::morph, vars().word_left), vars().root_left)) {
    earlier_root = earlier_root || m.is(MorphName::root);
  }
  if (!earlier_root) return;
  for (SyncMark* s = on_right(Stream::syllable, vars().root_left);
       s != nullptr && at_or_before(s, vars().word_right); s = syllable_end_after(s)) {
    if (syllable_value_at(s) == 1) {
      write_syllable(s, syllable_end_after(s), 2);
      return;
    }
  }
}

// "merciless": the y of a root before -ly, -less, -ful is /X/ when unstressed.
void final_y_before_suffix() {
  SyncMark* r = vars().root_right;
  SyncMark* y = spells_left(r, "y", vars().root_left);
  if (y == nullptr || !is_consonant_letter(letter_before(y))) return;
  if (spells_right(r, "ly", vars().word_right) == nullptr &&
      spells_right(r, "less", vars().word_right) == nullptr &&
      spells_right(r, "ful", vars().word_right) == nullptr) {
    return;
  }
  if (!is_defined(r, Stream::syllable) || syllable_value_at(syllable_start_before(r)) != 0) return;
  rewrite_phone(phone_before(r), PhoneSym('X').value);
}

// Step 2 for one root group; false when the word is done.
bool stress_root_group(TokenAt root) {
  vars().root_left = root.left();
  vars().root_right = root.right();
  Mark group_end;
  group_end = root_group_end(root, vars().word_right);
  if (syllables_between(vars().root_left, group_end) == 1) {
    stress_one_syllable_group(group_end);
    if (vars().root_count == 1) return false;
    stressed_vowel_rules();
    return true;
  }
  if (vars().word_has_phones == 1) {
    spr_stress();
  } else {
    suffix_stress(group_end);
  }
  stress_adjust();
  if (vars().word_found == 0) reduce_vowels();
  stressed_vowel_rules();
  return true;
}

}  // namespace

int assign_stress() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  if (vars().prefix_count != 0) prefix_stress();
  SyncMark* from = on_right(Stream::morph, vars().word_left);
  SyncMark* to = on_right(Stream::morph, vars().word_right);
  if (from == nullptr || to == nullptr) return proc.done(kDone);
  for (TokenAt m : tokens(Stream::morph, from, to)) {
    if (m.is(MorphName::root) && !stress_root_group(m)) return proc.done(kDone);
  }
  demote_compound_stress();
  final_y_before_suffix();
  return proc.done(kDone);
}

}  // namespace korvan
