// Source and formant adjustments that the pipeline does not call: rescaling the acoustic
// nuclei, softening a phone's source, and a pass of fixes between neighbouring phones over the
// whole tessel (nasal coupling, F1 into the gap before r, slow F2 jumps, geminate stops, F2 at
// labial stops, and no frication between two fricatives).
#include "rules/acoustics/default_tracks.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "rules/acoustics/nucleus_params.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

constexpr Stream kSource[] = {Stream::AV, Stream::AF, Stream::AH};
constexpr Stream kFrication[] = {Stream::AF,  Stream::A1F, Stream::A2F, Stream::A3F,
                                 Stream::A4F, Stream::A5F, Stream::AB};

bool sounding(const Token* t) { return token_int(t) != kGapInt && token_int(t) != 0; }

// The value of the token of s ending at (starting at) the place of m; kGapInt when none.
int value_before(Stream s, SyncMark* m) {
  const TokenAt t = token_left(s, nearest_left(s, m));
  return t ? token_int(t.token) : kGapInt;
}
int value_after(Stream s, SyncMark* m) {
  Token* t = first_token_right(s, nearest_right(s, m), nullptr);
  return t != nullptr ? token_int(t) : kGapInt;
}

// The transition gap after a phone, or null.
SyncMark* gap_after(const PhoneContext& p) { return next_empty_mark(Stream::phone, p.right()); }

void couple_nasal(const PhoneContext& p) {
  if (!p.is("{vow}") || !p.next().is("{nas}") || p.ends(Stream::syllable)) return;
  if (write(Stream::FNZ, p.span(), 305) == kDone) write(Stream::FNP, p.span(), 270);
}

void f1_before_r(const PhoneContext& p, SyncMark* gap_end) {
  if (!p.is("{vow}") || !p.is("{low}") || !(p.next() == 'r') || p.ends(Stream::syllable)) return;
  const int f1 = value_before(Stream::F1, p.right());
  if (f1 != kGapInt) write(Stream::F1, span(p.right(), gap_end), f1);
}

void slow_f2_jump(const PhoneContext& p, SyncMark* gap_end) {
  const std::int32_t d = duration(p.right(), gap_end);
  if (d <= 0 || d >= 50) return;  // kNoDuration is below 0
  const int a = value_before(Stream::F2, p.right());
  const int b = value_after(Stream::F2, gap_end);
  if (a == kGapInt || b == kGapInt) return;
  int jump = a - b;
  abs_value(&jump);
  if (jump >= 450) set_duration(span(p.right(), gap_end), static_cast<std::int32_t>(d * 1.7));
}

// A stop before the same stop is released once: no frication and no closing time of its own.
void geminate_stop(const PhoneContext& p) {
  if (!p.is("{stop}") || p.next().value() != p.value()) return;
  write(Stream::AF, p.span(), 0);
  if (const TokenAt last = token_left(Stream::Ms, p.right())) {
    write(Stream::Ms, span(last.left(), last.right()), 0);
  }
}

void f2_at_labial_stop(const PhoneContext& p) {
  if (!p.is("{stop}") || !p.is("{lab}")) return;
  if (const TokenAt before = token_left(Stream::F2, nearest_left(Stream::F2, p.left()))) {
    if (token_int(before.token) < 900) set_token_int(before.token, 800);
  }
  if (Token* after = first_token_right(Stream::F2, nearest_right(Stream::F2, p.right()), nullptr)) {
    if (token_int(after) < 900) set_token_int(after, 800);
  }
}

void no_frication_between_fricatives(const PhoneContext& p, SyncMark* gap_end) {
  if (!p.is("{fric}") || !p.next().is("{fric}")) return;
  for (Stream s : kFrication) erase(s, span(p.right(), gap_end));
}

}  // namespace

int acoustic_nucleus_pass(double factor) {
  Procedure proc;
  if (!proc) return kFailed;
  for (TokenAt a : tokens(Stream::acoust_nuc,
                          nearest_right(Stream::acoust_nuc, vars().tessel_start), nullptr)) {
    const std::int32_t d = duration(a.left(), a.right());
    if (d > 0) {
      set_duration(span(a.left(), a.right()), static_cast<std::int32_t>(d * factor));
    }
  }
  return proc.done(kDone);
}

int lower_source_levels() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  if (!p) return proc.done(kFailed);
  for (Stream s : kSource) {
    SyncMark* from = nearest_right(s, p.left());
    SyncMark* to = nearest_left(s, p.right());
    if (from == nullptr || to == nullptr) continue;
    for (TokenAt t : tokens(s, from, to)) {
      if (sounding(t.token)) set_token_int(t.token, token_int(t.token) - 3);
    }
    if (!p.before_pause()) continue;
    for (TokenAt t : tokens(s, nearest_right(s, p.right()), nullptr)) {
      if (!sounding(t.token)) continue;
      set_token_int(t.token, token_int(t.token) - 3);
      break;
    }
  }
  return proc.done(kDone);
}

int formant_pair_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  for (TokenAt t :
       tokens(Stream::phone, nearest_right(Stream::phone, vars().tessel_start), nullptr)) {
    const PhoneContext p(t.left(), t.right());
    couple_nasal(p);
    geminate_stop(p);
    f2_at_labial_stop(p);
    if (SyncMark* gap_end = gap_after(p)) {
      f1_before_r(p, gap_end);
      slow_f2_jump(p, gap_end);
      no_frication_between_fricatives(p, gap_end);
    }
  }
  return proc.done(kDone);
}

}  // namespace korvan
