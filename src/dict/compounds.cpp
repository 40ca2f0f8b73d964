// Compounds. A root that no dictionary knows may be two known words ("blackboard"): the
// compounds dictionary lists some with their split point; otherwise split points are tried
// where the second part is a word that may end a compound, from the longest second part down,
// or where the first part is a word that may begin one, from the longest first part down. Each
// part needs three letters at least. The parts become roots of their own, the second looked up
// first, and the first part stays the current root.
#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/word_callbacks.h"
#include "dict/word_dict_context.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kMinPart = 3;
constexpr int kMaxRoot = 254;  // letters of a root, as long as a dictionary key

// The marks after each letter of the root root_left..root_right: at[0] is root_left, at[n]
// the mark behind the last letter.
struct RootLetters {
  SyncMark* at[kMaxRoot + 1];
  int n = 0;

  RootLetters() {
    at[0] = vars().root_left;
    for (TokenAt c : tokens(Stream::inp, vars().root_left, vars().root_right)) {
      if (n == kMaxRoot) break;
      at[++n] = c.right();
    }
  }
};

// The word ends in `ending` (which is not all of it), and its first part is a key of `set`, or
// it is capitalised when `capitals_too`: such a word is not split there ("German", "Holland").
bool kept_whole(const LetterPattern& ending, WordSet set, bool capitals_too) {
  RuleVars& v = vars();
  SyncMark* before = letters_from(v.root_right).left(ending);
  if (before == nullptr || same_place(before, v.word_left)) return false;
  if (in_word_set(set, Stream::inp, v.word_left, before)) return true;
  const std::uint8_t* first = char_right_of(v.word_left);
  return capitals_too && first != nullptr && char_case(first) == LetterCase::upper;
}

// A root a dictionary has already pronounced (a suffix repair looked the stem up: "piggyback" of
// "piggybacked") is no compound to split: its parts' phones would be laid over its own.
bool already_pronounced() {
  SyncMark* left = vars().root_left;
  return is_defined(left, Stream::phone) && right_link(left, Stream::phone).is_token();
}

bool has_non_consonant(SyncMark* from, SyncMark* to) {
  for (TokenAt c : tokens(Stream::inp, from, to)) {
    if (!c.has(Field::inp_letter_type, LetterType::con)) return true;
  }
  return false;
}

// The part from..to: a root of its own through root_lookup (true), or a bare root morph for the
// letter rules (false).
bool make_root(SyncMark* from, SyncMark* to) {
  Mark l = from;
  if (call_back(word_callbacks().root_lookup, l, to) == kDone) return true;
  write_one_value(Stream::morph, from, to, static_cast<std::uint8_t>(MorphName::root));
  vars().root_count += 1;
  return false;
}

}  // namespace

int split_into_roots(SyncMark* split) {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  Mark s = split;
  RuleVars& v = vars();
  make_root(s, v.root_right);
  const bool first_known = make_root(v.root_left, s);
  v.root_right = s;
  v.compound_split = 1;
  // A plural -s that ends a bare first part is cut off ("williams|town"); a first part that a
  // dictionary knows already has the phones of all its letters, and cutting its s would lay the
  // suffix's phones over them.
  if (!first_known) call_back(word_callbacks().es_stem);
  return proc.done(kDone);
}

int lookup_compounds(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  Mark split;
  int label = find_entry(Dict::compounds, l, r, &split);
  if (label != entry::compounds::compound || !split) return proc.done(kFailed);
  vars().compound_split = 1;
  split_into_roots(split);
  return proc.done(kDone);
}

int split_compound() {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (already_pronounced()) return proc.done(kFailed);
  if (kept_whole("m[ae]n", WordSet::man_first_parts, true)) return proc.done(kFailed);
  if (kept_whole("land", WordSet::land_first_parts, false)) return proc.done(kFailed);
  if (lookup_compounds(v.root_left, v.root_right) == kDone) return proc.done(kDone);
  if (in_word_set(WordSet::never_compounds, Stream::inp, v.root_left, v.root_right)) {
    return proc.done(kFailed);
  }
  RootLetters root;
  for (int i = kMinPart; i <= root.n - kMinPart; ++i) {
    if (in_word_set(WordSet::compound_second_parts, Stream::inp, root.at[i], v.root_right)) {
      split_into_roots(root.at[i]);
      return proc.done(kDone);
    }
  }
  return proc.done(kFailed);
}

int split_compound_by_sets() {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (already_pronounced()) return proc.done(kFailed);
  if (in_word_set(WordSet::never_compounds, Stream::inp, v.root_left, v.root_right)) {
    return proc.done(kFailed);
  }
  RootLetters root;
  for (int i = root.n - kMinPart; i >= kMinPart; --i) {
    if (!has_non_consonant(root.at[i], v.root_right)) continue;
    if (in_word_set(WordSet::compound_first_parts, Stream::inp, v.root_left, root.at[i])) {
      split_into_roots(root.at[i]);
      return proc.done(kDone);
    }
  }
  return proc.done(kFailed);
}

}  // namespace korvan
