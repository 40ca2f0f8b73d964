// Speaker scaling. The targets, tracks and intonation are written for a standard male speaker
// with a head of size 5. A smaller head raises F0 and every formant (by 5 % per step), a larger
// one lowers them; a small male head also gets a higher F0 and wide upper bandwidths. A female
// voice gets its vowel formants raised band by band, less near a back vowel, and a voice at
// 8000 Hz keeps its upper formants below the band edge and widens its bandwidths.
//
// Every change rewrites the tokens of one stream over the word. Products are truncated toward
// zero and held at the 16-bit limits of a token, so that no voice setting wraps a value round.
#include "rules/acoustics/speaker_scaling.h"

#include <algorithm>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr double kNeutralHead = 5.0;
constexpr int kWidestBandwidth = 3000;  // Hz, at 8000 Hz

bool male() { return vars().current_voice.get(Field::klatt_gender) == 0; }
double head_size() { return vars().current_voice.get_real(Field::klatt_hed_size); }

void scale_word(Stream s, double f) {
  RuleVars& v = vars();
  rewrite_tokens(s, v.word_left, v.word_right, [f](int x) { return x * f; });
}

// The F0 of the word, which ends at word_inner_mark.
void scale_f0(double f, bool small_male_head) {
  RuleVars& v = vars();
  SyncMark* end = v.word_inner_mark ? v.word_inner_mark.get() : v.word_right.get();
  rewrite_tokens(Stream::F0, v.word_left, end, [f, small_male_head](int x) {
    const int scaled = track_value(x * f);
    return small_male_head ? scaled * 1.2 : scaled;
  });
}

// value := 8 x value, at most kWidestBandwidth; computed wide, so a large value never wraps
// to a negative bandwidth.
void widen(Stream s) {
  RuleVars& v = vars();
  rewrite_tokens(s, v.word_left, v.word_right,
                 [](int x) { return std::min(8 * x, kWidestBandwidth); });
}

void limit(Stream s, int highest) {
  RuleVars& v = vars();
  rewrite_tokens(s, v.word_left, v.word_right, [highest](int x) { return std::min(x, highest); });
}

}  // namespace

double head_size_factor(double hed_size) { return 1 + (hed_size - kNeutralHead) * -0.05; }

int speaker_scaling() {
  Procedure proc;
  if (!proc) return kFailed;
  double hed = head_size();
  if (hed == kNeutralHead) return proc.done(kDone);
  hed = std::clamp(hed, 0.0, 10.0);
  vars().current_voice.set(Field::klatt_hed_size, hed);
  const double f = head_size_factor(hed);
  scale_f0(f, hed <= 3 && male());
  for (Stream s : {Stream::F1, Stream::F2, Stream::F3, Stream::F4, Stream::F5}) scale_word(s, f);
  if (hed <= 4 && male()) {
    scale_word(Stream::B4, 8);
    scale_word(Stream::B5, 8);
  }
  return proc.done(kDone);
}

int formant_scaling() {
  Procedure proc;
  if (!proc) return kFailed;
  vowel_formant_scaling();
  formant_scaling_stub();
  return proc.done(kDone);
}

int formant_scaling_stub() {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(kDone);
}

int parameter_limits() {
  Procedure proc;
  if (!proc) return kFailed;
  limit(Stream::F3, 3800);
  if (head_size() >= 3 || male()) {
    limit(Stream::F4, 3900);
    widen(Stream::B4);
  } else if (vars().current_voice.get(Field::klatt_gender) == 1) {
    widen(Stream::B3);
  }
  return proc.done(kDone);
}

}  // namespace korvan
