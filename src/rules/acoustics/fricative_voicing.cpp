// Voicing inside the voiced fricatives /v z/: point targets on AV rather than one value over
// the phone, so that voicing rises into the frication from a sonorant and falls out of it.
//
// Whether the phone is short, and where its single target lies, is measured on the phone's own
// Ms tokens: the duration variable the duration rules leave behind belongs to whichever phone
// they timed last.
#include "rules/acoustics/consonant_rules.h"
#include "tessel/time/duration.h"

namespace korvan::consonant {
namespace {

constexpr int kShortFricativeMs = 80;
constexpr int kVoicingRampMs = 40;

}  // namespace

int zero_edge_tokens() {
  RuleVars& v = vars();
  Writes w;
  const bool onset = inside_phone(v.onset_transition_end);
  w << (onset ? write(Stream::Ms, span(v.phone_left, v.onset_transition_end), 0) : kFailed);
  const bool offset =
      inside_phone(v.offset_transition_start) && v.offset_transition_start != v.phone_right;
  w << (offset ? write(Stream::Ms, span(v.offset_transition_start, v.phone_right), 0) : kFailed);
  return w.held() ? kDone : kFailed;
}

int voicing_targets(int value, bool after_nasal) {
  RuleVars& v = vars();
  const std::int32_t d = duration(v.phone_left, v.phone_right);
  // A phone squeezed to no time by a fast speaking rate has no instant of its own for a target
  // (kNoDuration, for a phone that cannot be measured, is negative too).
  if (d <= 0) return kFailed;
  if (d <= kShortFricativeMs) return write(Stream::AV, point(v.phone_left + ms(d * 0.5)), value);
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  Writes w;
  if (b.is("{son}") || (after_nasal && b.is("{nas}"))) {
    const int r = write(Stream::AV, point(v.phone_left + ms(kVoicingRampMs)), value);
    w << r;
    if (r == kDone && p.before_pause()) {
      w << write(Stream::AV, span(edited_right(), v.phone_right), 0);
    }
  }
  if (p.next().is("{son}")) {
    w << write(Stream::AV, point(v.phone_right - ms(kVoicingRampMs)), value);
  }
  return w.held() ? kDone : kFailed;
}

}  // namespace korvan::consonant
