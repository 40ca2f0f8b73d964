// The last duration stage of a word group: the syllable nuclei.
//
// Each nucleus (a vowel and the r, l, y or w after it in its syllable) gets a target duration:
// an intrinsic one from its phones, scaled by factors for stress, the consonant that closes it,
// a phrase-final place and function words, each factor capped by a limit. The acoustic nucleus
// around it (the voiced stretch that the acoustic rules laid, transitions included) is then fitted
// to that target: the vowel gets its own Ms tokens, the stretches before, inside and after the
// nucleus may be stretched by factors, liquids and glides inside it get join durations, and when
// the consonants around it already take too long the whole acoustic nucleus is compressed.
// Finally a stressed vowel after an aspirated stop is shortened, and an unstressed word-internal
// nucleus is compressed to 70 %.
#include "rules/prosody/nucleus_duration.h"
#include "rules/prosody/prosody.h"
#include "tessel/notation/word_sets.h"

namespace korvan {
namespace {

struct Word {
  bool function;
  bool unreduced;  // a function word whose vowels keep their length
};

Word word_of_nucleus() {
  const RuleVars& v = vars();
  TokenAt w = token_right(Stream::word, v.word_left);
  const bool function = w.has(Field::word_function, Function::funct);
  const bool unreduced =
      v.word_left && v.word_right &&
      in_word_set(WordSet::unreduced_function_words, Stream::inp, v.word_left, v.word_right);
  return {function, unreduced};
}

void stressed_lengthening(const NucleusView& n) {
  RuleVars& v = vars();
  v.nucleus_duration_limit = 500;
  const PhoneContext& c1 = n.c1;
  if (c1.is("{voic}") && !c1.is("{son}") && c1.is("{con}")) {
    const PhoneContext c3 = n.c2.next();
    const bool cluster_ends =
        n.c2.ends(Stream::syllable) || (c3.is("{con}") && c3.ends(Stream::syllable));
    if (c1.is("{nas}") && n.c2.is("{stop}") && n.c2.is("{~voic}") && cluster_ends) {
      // "tent", "lamp": the nasal before a voiceless stop adds nothing
    } else if (!n.syllable_after()) {
      nasal_context_factor();
      if (c1.is("{fric}")) {
        scale_with_limit(1.2, 500);
        v.y_join_duration = 20;
        v.w_join_duration = 30;
      }
    } else {
      scale_with_limit(1.1, 500);
      v.y_join_duration = 20;
      v.w_join_duration = 30;
    }
  }
  if (c1.is("{fric}") && c1.is("{~voic}") && c1.ends(Stream::syllable)) {
    scale_with_limit(1.2, 170);
    v.y_join_duration = 20;
    v.w_join_duration = 30;
  }
}

bool phrase_final(const NucleusView& n) {
  SyncMark* end = nearest_right(Stream::syllable, n.right);
  return end != nullptr && boundary_right(end, Stream::inton_phr);
}

// Zero or more consonants after the nucleus, then the phrase's end.
bool phrase_end_follows(const NucleusView& n) {
  if (boundary_right(n.right, Stream::inton_phr)) return true;
  for (PhoneContext c = n.c1; c.is("{con}"); c = c.next()) {
    if (c.ends(Stream::inton_phr)) return true;
  }
  return false;
}

void position_factor(const NucleusView& n, const Word& w) {
  RuleVars& v = vars();
  if (phrase_final(n)) {
    coda_context_factor();
  } else if (n.word_after() && w.function) {
    scale_with_limit(1.1, 500);
    v.y_join_duration = 20;
    v.w_join_duration = 35;
  } else if (n.word_after() && !n.v.unstressed()) {
    liquid_context_factor();
  }
}

void reset_factors() {
  RuleVars& v = vars();
  v.onset_factor = -1.0;
  v.coda_factor = -1.0;
  v.nucleus_factor = -1.0;
  v.r_join_duration = -1;
  v.l_join_duration = -1;
  v.w_join_duration = -1;
  v.y_join_duration = -1;
}

void time_nucleus() {
  RuleVars& v = vars();
  NucleusView n = NucleusView::current();
  if (!n.v || n.v == 'n') return;  // a syllabic n keeps its consonant timing
  reset_factors();
  v.acoustic_nucleus_left = nearest_left(Stream::acoust_nuc, v.nucleus_left);
  v.acoustic_nucleus_right = nearest_right(Stream::acoust_nuc, v.nucleus_right);
  v.word_left = nearest_left(Stream::word, v.nucleus_left);
  v.word_right = nearest_right(Stream::word, v.nucleus_right);
  const Word w = word_of_nucleus();
  intrinsic_nucleus_duration(v.nucleus_left, v.nucleus_right);
  if (!n.v.unstressed()) stressed_lengthening(n);
  position_factor(n, w);
  if (w.function && !w.unreduced) {
    reduced_nucleus_limit();
  } else if (!w.function && n.v.get(Field::phone_stress) == static_cast<int>(Stress::stress2)) {
    scale_with_limit(0.7, 500);
  }
  apply_duration_factors();
  n = NucleusView::current();
  if (n.v.previous().has(Field::phone_transition, Transition::asp) && !n.v.unstressed() &&
      !w.function) {
    v.phone_right = n.v.right();
    post_aspiration_shortening();
  }
  const bool single_tense = n.count == 1 && n.v.is("{tense}");
  if (!w.unreduced && n.v.unstressed() && !phrase_end_follows(n) && !n.word_after() &&
      !single_tense) {
    const double d = ms_between(v.acoustic_nucleus_left, v.acoustic_nucleus_right);
    rescale(v.acoustic_nucleus_left, v.acoustic_nucleus_right, truncate_int(0.7 * d));
  }
}

}  // namespace

int nucleus_durations() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.nucleus_left = gap_end_at(Stream::nucleus, v.group_left);
  SyncMark* before_end = nearest_left(Stream::nucleus, v.group_right);
  SyncMark* end = before_end != nullptr ? gap_rightmost(Stream::nucleus, before_end) : nullptr;
  while (v.nucleus_left && v.nucleus_left.get() != end) {
    SyncMark* at = v.nucleus_left;
    if (Token* t = right_link(at, Stream::nucleus).token()) {
      v.nucleus_right = t->right;
      time_nucleus();
    }
    v.nucleus_left = step_over_token(Stream::nucleus, at, end);
  }
  return proc.done(kDone);
}

}  // namespace korvan
