// The targets of a pitch accent: an onset target before the accented nucleus, a nucleus target,
// and a trailing target after it.
//
// A prenuclear accent lies on the accented syllable of the group's last word (its first primary
// stress, else its first secondary one); a word with a second primary stress, as a compound
// may have, gets a second nucleus target there. A postnuclear accent lies on the last
// primary-stressed syllable of a content word of the group and rides on the phrase-tone level, its
// own height compressed. A trailing target that would fall on a phone the group does not hold yet
// waits for the next group (accent_offset_mark stays bound).
#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

bool is_accent(int a, Accent x) { return a == static_cast<int>(x); }

// The marks of the accent whose nucleus starts at or right of `from`; with `one_step_after`
// the offset is one empty step behind the nucleus instead of the end of its gap. False when
// there is no nucleus, or no such step.
bool bind_nucleus(SyncMark* from, bool one_step_after) {
  RuleVars& v = vars();
  SyncMark* start = nearest_right(Stream::nucleus, anchored(from));
  const TokenAt nucleus = token_right(Stream::nucleus, start);
  if (!nucleus) return false;
  SyncMark* e = nucleus.right();
  PhoneContext after(e, nullptr);
  if (after.is("{nas}") && !after.starts(Stream::word)) e = after.right();
  if (one_step_after) {
    e = next_empty_mark(Stream::phone, e);
    if (e == nullptr) return false;
  } else if (is_defined(e, Stream::phone)) {
    e = gap_rightmost(Stream::phone, e);
  }
  v.accent_offset_mark = e;
  v.accent_nucleus_mark = nucleus.left();
  const TokenAt before = token_left(Stream::phone, nucleus.left());
  v.accent_onset_mark = before ? before.left() : nucleus.left();
  return true;
}

// The trailing target now, when the group holds a phone after the accent.
void trailing_target_in_group() {
  RuleVars& v = vars();
  if (count_between(Stream::phone, v.accent_offset_mark, v.group_right, 1) > 0) {
    accent_trailing_target();
  }
}

// A syllable of value 1 ends where the accented syllable starts, after a stressed word.
bool stress_clash() {
  RuleVars& v = vars();
  SyncMark* start = nearest_left(Stream::syllable, v.accent_nucleus_mark);
  if (token_left(Stream::syllable, start).value() != 1) return false;
  const TokenAt previous =
      token_left(Stream::word, nearest_left(Stream::word, v.accent_nucleus_mark));
  return previous && previous.get(Field::word_stress_level) != 0;
}

double clash_height() {
  RuleVars& v = vars();
  const int a = accent_of(current_word());
  const int b =
      accent_of(token_left(Stream::word, nearest_left(Stream::word, v.accent_nucleus_mark)));
  if (a == b && is_accent(a, Accent::h)) return 0.75;
  if (a == b && is_accent(a, Accent::l)) return 0.25;
  return 0.5;
}

// The nucleus at or right of `from` ends inside the group. A group without a primary-stressed
// syllable of a content word ("so" in "I think so") leaves phone_left where an earlier group put
// it, on an accent that already has its targets.
bool nucleus_in_group(SyncMark* from) {
  const TokenAt nucleus =
      token_right(Stream::nucleus, nearest_right(Stream::nucleus, anchored(from)));
  return nucleus && lies_before(vars().group_left, nucleus.right());
}

bool at_sentence_syllable(SyncMark* m) {
  return is_defined(m, Stream::syllable) && gap_right_has(Stream::syllable, m, Stream::sentence);
}

}  // namespace

SyncMark* extend_onset(SyncMark* o) {
  PhoneContext glide(o, nullptr);
  if (!glide.in("/y w/") || gap_right_has(Stream::phone, o, Stream::word)) return o;
  const TokenAt before = token_left(Stream::phone, o);
  if (!before || PhoneContext(before.left(), before.right()).is("{son}")) return o;
  return before.left();
}

double postnuclear_height(double p, bool nucleus) {
  RuleVars& v = vars();
  if (v.postnuclear_mode != 1) return p;
  return nucleus ? v.postnuclear_compression * p + v.phrase_tone_level : v.phrase_tone_level;
}

int place_prenuclear_accent() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* a = syllable_start(1, v.word_left, v.word_right);
  if (a == nullptr) a = syllable_start(2, v.word_left, v.word_right);
  if (a == nullptr) a = v.word_left;
  v.phone_left = nearest_right(Stream::nucleus, anchored(a));
  if (!bind_nucleus(v.phone_left, false)) return proc.done(kFailed);
  if (v.head_word_token.get(Field::word_stress_level) == 0) {
    return proc.done(unaccented_head_target());
  }
  v.accent_onset_mark = extend_onset(v.accent_onset_mark);
  accent_onset_target();
  accent_nucleus_target();
  // A second primary stress, when it is the word's last one, gets a nucleus target of its own.
  const TokenAt first = token_right(Stream::syllable, a);
  SyncMark* second = first.value() == 1 ? syllable_start(1, first.right(), v.word_right) : nullptr;
  if (second != nullptr) {
    const TokenAt s2 = token_right(Stream::syllable, second);
    if (syllable_start(1, s2.right(), v.word_right) == nullptr) {
      v.phone_left = nearest_right(Stream::nucleus, second);
      if (bind_nucleus(v.phone_left, false)) accent_nucleus_target();
    }
  }
  trailing_target_in_group();
  return proc.done(kDone);
}

int place_postnuclear_accent() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (!nucleus_in_group(v.phone_left) || !bind_nucleus(v.phone_left, true)) {
    return proc.done(kFailed);
  }
  v.accent_onset_mark = extend_onset(v.accent_onset_mark);
  accent_onset_target();
  accent_nucleus_target();
  trailing_target_in_group();
  return proc.done(kDone);
}

int accent_onset_target() {
  RuleVars& v = vars();
  SyncMark* o = v.accent_onset_mark;
  const int a = accent_of(current_word());
  double q = 0.2;
  double p = 0.5;
  if (is_accent(a, Accent::lhs)) {
    q = 0.6, p = 0.0;
  } else if (is_accent(a, Accent::hls)) {
    q = 0.3, p = 1.0;
  } else if (stress_clash()) {
    q = PhoneContext(o, nullptr).is("{vow}") ? 0.99 : 0.5;
    p = clash_height();
  } else if (at_sentence_syllable(o)) {
    q = 0.05;
    p = is_accent(a, Accent::h) ? 0.8 : 0.2;
  }
  return accent_target(o, focus_time_shift(q), postnuclear_height(p, false));
}

int accent_nucleus_target() {
  RuleVars& v = vars();
  const TokenAt w = current_word();
  const int a = accent_of(w);
  double q = 0.75;
  double p = 1.0;
  if (is_accent(a, Accent::l) || is_accent(a, Accent::lsh) || is_accent(a, Accent::hls)) {
    p = 0.0;
  } else if (focus_shift_applies()) {
    const bool question = is_question_phrase();
    p = question ? 0.0 : 1.2;
    q = question ? 0.55 : 0.95;
  } else if (v.phrase_left.get() == v.phone_left.get()) {
    q = 0.85;
  }
  return accent_target(v.accent_nucleus_mark, q, postnuclear_height(p, true));
}

int accent_trailing_target() {
  RuleVars& v = vars();
  SyncMark* start = nearest_left(Stream::syllable, v.accent_nucleus_mark);
  const TokenAt accented = token_right(Stream::syllable, start);
  const TokenAt after = accented ? token_right(Stream::syllable, accented.right()) : accented;
  const bool unstressed_after = after && after.value() != 1;
  // The accented word, whose accent and focus shape the target, is the one the nucleus lies in:
  // a trailing target that waited for the next group comes after that group's words have been
  // pronounced, which moves word_left and word_right on.
  const TokenAt accented_word =
      token_right(Stream::word, nearest_left(Stream::word, v.accent_nucleus_mark));
  const TokenAt next_word =
      accented_word ? token_right(Stream::word, accented_word.right()) : accented_word;
  if (!unstressed_after && !(next_word && next_word.get(Field::word_stress_level) == 0)) {
    return kFailed;
  }
  const double p = accent_of(accented_word) == static_cast<int>(Accent::lsh) ? 0.85 : 0.5;
  return accent_target(v.accent_offset_mark, focus_time_shift(0.8, accented_word),
                       postnuclear_height(p, false));
}

}  // namespace korvan
