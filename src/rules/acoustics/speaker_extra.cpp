// Speaker adjustments that the pipeline does not call: formants scaled by the vowel they start
// in, softer strong voicing, and tracheal resonances from the word's F0.
#include <algorithm>

#include "rules/acoustics/nucleus_param_tracks.h"
#include "rules/acoustics/speaker_scaling.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// F1, F2 and F3 factors by vowel. The examples that fix the table are F1 x 1.18 for e and E,
// x 1.25 for A, x 1.24 for a, F2 x 1.2 for i and I and x 1.01 for u; the other factors are those
// the band scaling gives each vowel's own target.
struct VowelFactors {
  PhoneSym vowel;
  // Indexed by band, 0 for F1 to 2 for F3; the order must match bands[] in
  // per_vowel_formant_scaling.
  double f[3];
};
constexpr VowelFactors kVowelFactors[] = {
    {'i', {1.07, 1.2, 1.12}},  {'I', {1.1, 1.2, 1.12}},   {'e', {1.18, 1.21, 1.17}},
    {'E', {1.18, 1.17, 1.17}}, {'A', {1.25, 1.17, 1.17}}, {'H', {1.18, 1.14, 1.17}},
    {'a', {1.24, 1.14, 1.17}}, {'u', {1.05, 1.01, 1.22}}, {'U', {1.05, 1.09, 1.22}},
    {'o', {1.1, 1.09, 1.15}},  {'c', {1.1, 1.03, 1.15}},  {'x', {1.1, 1.14, 1.17}},
    {'X', {1.1, 1.17, 1.17}},
};

// Looks up the phone that begins at the phone mark at or left of the token's start, so a token
// starting inside a vowel gets that vowel's factor. A phone without a row gets 1.0 and keeps its
// value.
double vowel_factor(SyncMark* at, int band) {
  const PhoneContext p(nearest_left(Stream::phone, at), nullptr);
  for (const VowelFactors& row : kVowelFactors) {
    if (p == row.vowel) return row.f[band];
  }
  return 1.0;
}

// Integer division drops the fraction: 1255 gives 125.
int tenths_to_hz(int f0) { return f0 / 10; }

}  // namespace

int per_vowel_formant_scaling() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const Stream bands[] = {Stream::F1, Stream::F2, Stream::F3};
  for (int band = 0; band < 3; ++band) {
    const Stream s = bands[band];
    // The range widens to marks of s itself, so a token that straddles a word edge is scaled too.
    // An F1 of 600 starting in A becomes 600 x 1.25 = 750.
    SyncMark* from = gap_end_left_of(s, v.word_left);
    SyncMark* to = gap_end_right_of(s, v.word_right);
    if (from == nullptr || to == nullptr) continue;
    for (TokenAt t : tokens(s, from, to)) {
      const int value = token_int(t.token);
      if (value != kGapInt)
        set_token_int(t.token, track_value(value * vowel_factor(t.left(), band)));
    }
  }
  return proc.done(kDone);
}

int voicing_amplitude_pass() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* from = gap_end_left_of(Stream::AV, v.word_left);
  SyncMark* to = gap_end_right_of(Stream::AV, v.word_right);
  if (from == nullptr || to == nullptr) return proc.done(kDone);
  for (TokenAt t : tokens(Stream::AV, from, to)) {
    const int value = token_int(t.token);
    if (value == kGapInt) continue;
    const TokenAt before = token_left(Stream::AV, t.left());
    // The walk goes left to right and edits in place, so the token before has already been lowered
    // when it is compared. A 58 followed by a 56 becomes 54, then 52, unless the 56 starts at a
    // mark of acoust_nuc; after a 61, now 57, the 56 stays.
    const bool soft_after_soft = value == 56 && !is_defined(t.left(), Stream::acoust_nuc) &&
                                 before && token_int(before.token) <= 56;
    if (value >= 58 || soft_after_soft) set_token_int(t.token, value - 4);
  }
  return proc.done(kDone);
}

int tracheal_marks() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* from = gap_end_left_of(Stream::F0, v.word_left);
  SyncMark* to = gap_end_right_of(Stream::F0, v.word_right);
  if (from == nullptr || to == nullptr) return proc.done(kFailed);
  // A plain mean over tokens, whatever their length, with gaps left out. Values 1200 and 1305 sum
  // to 2505, give 1252 and end as 125 Hz, which is written over the whole tessel and not just the
  // word.
  long sum = 0;
  int count = 0;
  for (TokenAt t : tokens(Stream::F0, from, to)) {
    if (token_int(t.token) == kGapInt) continue;
    sum += token_int(t.token);
    ++count;
  }
  // Also keeps the division below from meeting a zero count.
  if (count == 0 || !distinct(v.tessel_start, v.tessel_end)) return proc.done(kFailed);
  const int hz = tenths_to_hz(static_cast<int>(sum / count));
  write(Stream::FTP, span(v.tessel_start, v.tessel_end), hz);
  write(Stream::FTZ, span(v.tessel_start, v.tessel_end), hz);
  return proc.done(kDone);
}

int tracheal_marks_h() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* start = v.word_left;
  if (PhoneContext(v.word_left, v.word_right).has(Field::phone_diaph_ghost, DiaphGhost::h)) {
    // Moves the start one phone step to the left, across either a token or an empty step; with
    // nothing there it stays at word_left.
    const Link l = left_link(v.word_left, Stream::phone);
    if (SyncMark* earlier = l.is_token() ? l.token()->left : l.mark()) start = earlier;
  }
  SyncMark* end = v.word_inner_mark ? v.word_inner_mark.get() : v.word_right.get();
  SyncMark* from = gap_end_left_of(Stream::F0, start);
  SyncMark* to = gap_end_right_of(Stream::F0, end);
  if (from == nullptr || to == nullptr) return proc.done(kFailed);
  for (TokenAt t : tokens(Stream::F0, from, to)) {
    if (token_int(t.token) == kGapInt || !distinct(t.left(), t.right())) continue;
    // An F0 of 1200 gives FTP 20 and FTZ 70; one of 900 would give -10, so FTP is held at 0 and
    // FTZ becomes 50.
    const int ftp = std::max(0, tenths_to_hz(token_int(t.token)) - 100);
    write(Stream::FTP, span(t.left(), t.right()), ftp);
    write(Stream::FTZ, span(t.left(), t.right()), ftp + 50);
  }
  return proc.done(kDone);
}

}  // namespace korvan
