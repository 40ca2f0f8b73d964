// The suffix strippers' entry and the contractions. Suffixes are cut from the end of the root,
// noun suffixes first, then -ly, adjective, -er, -ed, -ward and -ing; each cut looks the shorter
// root up, and the first known root ends the stripping.
#include "rules/words/morph_letters.h"
#include "rules/words/morph_rules.h"
#include "rules/words/suffix_table.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The u of "qu" is a consonant for every later letter test of the word: queen, quit.
void q_makes_u_consonant() {
  const LetterSpan w(vars().word_left, vars().word_right);
  for (int i = 1; i < w.size(); ++i) {
    if (w.at(i) == 'u' && w.at(i - 1) == 'q') {
      set_record_field(Stream::inp, token_data(w.token(i)), Field::inp_letter_type,
                       static_cast<int>(LetterType::con));
    }
  }
}

}  // namespace

int strip_suffixes() {
  Procedure proc{Stream::word, Stream::morph};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  q_makes_u_consonant();
  if (v.lookup_rest == 1 && root_lookup(v.root_left, v.root_right) == kDone) {
    return proc.done(kFailed);
  }
  if (in_word_set(WordSet::unstripped_roots, Stream::inp, v.root_left, v.root_right)) {
    return proc.done(kFailed);
  }
  Mark end = v.root_right.get();
  first_success(end, {strip_noun_suffix, strip_ly_suffix, strip_adjective_suffix, strip_er_suffix,
                      strip_ed_suffix, strip_ward_suffix, strip_ing_suffix});
  return proc.done(kDone);
}

int clitic_suffixes() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const LetterSpan w(v.root_left, v.word_right);
  for (std::string_view c : {"'d", "'ll", "'re", "'ve"}) {
    if (!w.ends(c)) continue;
    v.root_right = w.before_last(static_cast<int>(c.size()));
    Mark end = v.word_right.get();
    mark_suffix(end);
    break;
  }
  return proc.done(kDone);
}

}  // namespace korvan
