// The voice source around the vowels. The phone-pair rules give each acoustic nucleus a voicing
// level by its vowel and what follows it in the nucleus, as two point targets the renderer
// glides between, and raise the aspiration just before a vowel that follows an aspirated stop.
// The word's source tracks set the open quotient and, for a breathy voice, the spectral tilt and
// aspiration over its sonorant stretches.
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "rules/acoustics/nucleus_params.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

// The nucleus ends right behind the phones a pattern took from its start.
bool nucleus_is(const PhonePattern& p) {
  RuleVars& v = vars();
  SyncMark* behind = phones_from(v.nucleus_left).right(p);
  return behind != nullptr && gap_right_has(Stream::phone, behind, Stream::nucleus);
}
bool nucleus_begins(const PhonePattern& p) {
  return phones_from(vars().nucleus_left).right(p) != nullptr;
}

// The voicing level of the nucleus, by its vowel and what follows it.
int voicing_level() {
  const PhoneContext first(vars().nucleus_left, vars().nucleus_right);
  const bool reduced = first.in("/x X/");
  if (nucleus_is("/a r/") || nucleus_is("/a r l/")) return 55;  // "car", "snarl"
  if (nucleus_is("/a w/") || nucleus_is("/a w l/")) return 53;
  if (nucleus_is("/o r/") || nucleus_is("/c r/")) return 58;
  if (nucleus_is("/c y/") || nucleus_is("/c y l/") || nucleus_is("/c y r/")) return 58;
  if (first.in("/c a/")) return 54;
  if (first == 'A') return 51;
  if (nucleus_begins("/e r/")) return 55;
  if (first == 'E' && !first.next().is("{nas}")) return 56;
  if (nucleus_begins("/x l/")) return 55;
  if (reduced && first.ends(Stream::word)) return 54;
  if (reduced && first.next().is("{nas}") && !first.ends(Stream::syllable)) return 54;
  if (reduced) return 60;
  if (first.in("/R u I/")) return 60;
  if (nucleus_is("/n/")) return 54;
  return 58;
}

// The phone-stream span of the acoustic nucleus gets AV from k to k - 2, as targets 1 ms inside
// its ends. A fast rate can squeeze a nucleus below 2 ms: its targets then sit on its ends, in
// order and inside the tessel, and one of no duration has room for its first target only.
void voicing_across(int k) {
  RuleVars& v = vars();
  SyncMark* start = nearest_left(Stream::acoust_nuc, v.nucleus_left);
  SyncMark* end = nearest_right(Stream::acoust_nuc, v.nucleus_right);
  if (!distinct(start, end)) return;
  const std::int32_t d = duration(start, end);  // kNoDuration is below 0
  const int inset = d >= 2 ? 1 : 0;
  if (erase(Stream::AV, span(start, end)) != kDone) return;
  if (write(Stream::AV, point_starting(start + ms(inset)), k) != kDone || d <= 0) return;
  write(Stream::AV, point_ending(end - ms(inset)), k - 2);
}

// Whether `far`, taken right into AH, lies one or more AH tokens left of `near`.
bool tokens_between(SyncMark* far, SyncMark* near) {
  SyncMark* target = nearest_right(Stream::AH, far);
  int crossed = 0;
  for (SyncMark* m = near; m != nullptr && is_defined(m, Stream::AH);) {
    if (m == target) return crossed > 0;
    Link l = left_link(m, Stream::AH);
    if (Token* t = l.token()) {
      ++crossed;
      m = t->left;
    } else {
      m = l.mark();
    }
  }
  return false;
}

// The aspiration just before the nucleus.
void aspiration_before(int k) {
  RuleVars& v = vars();
  const PhoneContext first(v.nucleus_left, v.nucleus_right);
  if (first.has(Field::phone_diaph_ghost, DiaphGhost::h)) {
    if (Token* t = token_left(Stream::AH, nearest_left(Stream::AH, v.nucleus_left)).token) {
      set_token_int(t, k - 8);
    }
    return;
  }
  if (first.starts(Stream::syllable)) return;
  PhoneContext aspirated = first.previous();
  if (!aspirated.has(Field::phone_transition, Transition::asp)) {
    if (!(aspirated == 'r') || aspirated.starts(Stream::syllable)) return;
    aspirated = aspirated.previous();  // "pray": the r is voiceless after the p
    if (!aspirated.has(Field::phone_transition, Transition::asp)) return;
  }
  SyncMark* end = nearest_left(Stream::AH, v.nucleus_left);
  Token* t = end != nullptr ? left_link(end, Stream::AH).token() : nullptr;
  if (t != nullptr && tokens_between(aspirated.left(), end)) set_token_int(t, k);
}

}  // namespace

int pair_source_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  const int k = voicing_level();
  voicing_across(k);
  aspiration_before(k);
  return proc.done(kDone);
}

}  // namespace korvan
