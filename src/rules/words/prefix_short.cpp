// The short prefixes a-, be-, de-, en-, em-, il-, im-, in- and ir-, tried late, when neither a
// suffix nor a compound explained the word. They are common letter pairs at word starts, so each
// is cut only for listed words or a remainder that is itself a word or root ("de|frost"), and is
// then reduced: "a|float" /x/, "be|friend" /bx/, "en|close" /Xn/.
#include <string_view>

#include "rules/words/morph_letters.h"
#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct NasalPrefix {
  std::string_view letters;
  PhoneString phones;
};

constexpr NasalPrefix kNasalPrefixes[] = {
    {"en", "/X n/"}, {"em", "/x m/"}, {"il", "/X l/"},
    {"im", "/X m/"}, {"in", "/X n/"}, {"ir", "/X r/"},
};

bool root_in(WordSet set) {
  return in_word_set(set, Stream::inp, vars().root_left, vars().root_right);
}

int accept(SyncMark* e, const PhoneString& phones) {
  RuleVars& v = vars();
  lay_morph(v.root_left, e, MorphName::pre);
  v.lookup_rest = 1;
  v.prefix_count += 1;
  write(Stream::phone, span(v.root_left, e), phones);
  v.root_left = e;
  return kDone;
}

// de- before a listed remainder or one that is a word or a root: "defrost".
int de_prefix(const LetterSpan& root) {
  RuleVars& v = vars();
  Mark e = root.right_of(1);
  bool known = in_word_set(WordSet::second_syllable_roots, Stream::inp, e, v.root_right);
  if (!known) {
    Mark l = e.get();
    known = run_step(pronounce_steps().lookup_words, l, v.root_right.get()) == kDone ||
            root_lookup(l, v.root_right) == kDone;
    if (known) v.word_found = 1;
  }
  if (!known) return kDone;
  mark_prefix(v.root_left, e);
  v.root_left = e.get();
  return kDone;
}

// a- before a syllable onset and at least three letters: "afloat".
int a_prefix(const LetterSpan& root) {
  SyncMark* e = root.right_of(0);
  if (onset_ok(e) != kDone) return kDone;
  if (root.size() < 4) return kFailed;
  if (root_in(WordSet::reduced_prefix_roots) || stem_shape_ok(e, vars().root_right) == kDone) {
    return accept(e, "/x/");
  }
  return kFailed;
}

int short_prefix(const LetterSpan& root) {
  if (root.is("y") || root.is("yy")) return kFailed;
  if (root_in(WordSet::prefix_stop_starts) || root_in(WordSet::second_syllable_roots)) {
    return kFailed;
  }
  if (root.begins("de") && root.size() >= 3) return de_prefix(root);
  if (root.begins("a") && root.con(1) && root.size() >= 3) return a_prefix(root);
  if (root.begins("be") && root.con(2) && root.size() >= 4) {
    return root_in(WordSet::reduced_prefix_roots) ? accept(root.right_of(1), "/b x/") : kFailed;
  }
  for (const NasalPrefix& p : kNasalPrefixes) {
    if (!root.begins(p.letters)) continue;
    if (!root_in(WordSet::reduced_prefix_roots)) return kFailed;
    return accept(root.right_of(1), p.phones);
  }
  return kDone;
}

}  // namespace

int short_prefixes() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  const LetterSpan root(vars().root_left, vars().root_right);
  if (!root.ok()) return proc.done(kFailed);
  return proc.done(short_prefix(root));
}

}  // namespace korvan
