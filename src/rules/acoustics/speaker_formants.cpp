// The female voice's vowel formants. Each F1, F2 and F3 token of the word is raised by a factor
// that depends on its band and on whether it stands in back context (u U o c at or next to the
// phone it starts in): F1 700 Hz of a front vowel becomes 875, next to a back vowel 770.
#include "rules/acoustics/nucleus_param_tracks.h"
#include "rules/acoustics/speaker_scaling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

bool back_vowel(const PhoneContext& p) { return p.is("{vow}") && p.is("{back}"); }

// The phones at the start of a token: the one right of the phone mark at or left of m.
bool back_context(SyncMark* m) {
  SyncMark* at = nearest_left(Stream::phone, m);
  if (at == nullptr) return false;
  const PhoneContext right(at, nullptr);
  if (back_vowel(right)) return true;
  const TokenAt left = token_left(Stream::phone, at);
  const PhoneContext before = left ? PhoneContext(left.left(), left.right()) : PhoneContext();
  if (back_vowel(before) && right.is("{con}")) return true;
  return right.is("{con}") && back_vowel(right.next());
}

double f1_factor(int v, bool back) {
  if (back) return v <= 500 ? 1.05 : 1.1;
  if (v <= 350) return 1.07;
  if (v <= 500) return 1.1;
  if (v <= 650) return 1.18;
  return 1.25;
}

double f2_factor(int v, bool back) {
  if (back) return v < 1100 ? 1.03 : 1.09;
  if (v <= 1300) return 1.14;
  if (v < 1700) return 1.17;
  return 1.21;
}

double f3_factor(int v, bool back) {
  if (back) return v <= 2350 ? 1.22 : 1.15;
  return v <= 2700 ? 1.17 : 1.12;
}

void scale_band(Stream s, double (*factor)(int, bool)) {
  RuleVars& v = vars();
  SyncMark* from = gap_end_left_of(s, v.word_left);
  SyncMark* to = gap_end_right_of(s, v.word_right);
  if (from == nullptr || to == nullptr) return;
  for (TokenAt t : tokens(s, from, to)) {
    const int value = token_int(t.token);
    if (value == kGapInt) continue;
    set_token_int(t.token, track_value(value * factor(value, back_context(t.left()))));
  }
}

}  // namespace

int vowel_formant_scaling() {
  Procedure proc;
  if (!proc) return kFailed;
  scale_band(Stream::F1, f1_factor);
  scale_band(Stream::F2, f2_factor);
  scale_band(Stream::F3, f3_factor);
  return proc.done(kDone);
}

}  // namespace korvan
