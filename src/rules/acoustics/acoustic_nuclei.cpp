// Acoustic nuclei. Each syllable nucleus gets one `acoust_nuc` token, which the nucleus
// durations and the F0 targets are placed against. It covers the nucleus and stretches over the
// voiced transitions beside it: it starts where a voiced transition before the nucleus starts
// (or where the previous acoustic nucleus ended, when that one ran into this vowel), and it ends
// 15 ms before a voiceless stop, halfway into a voiced transition towards a vowel or liquid of
// equal weight, at the end of a voiced transition towards anything else, or at the nucleus
// itself.
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

constexpr int kStopVoicingLead = 15;  // ms of voicing that stop before a voiceless stop

bool is_voiced_transition(const Token* phone) {
  return phone != nullptr &&
         PhoneContext(phone->left, phone->right).has(Field::phone_transition, Transition::tvoic);
}

Position nucleus_start(int& hiatus) {
  RuleVars& v = vars();
  if (hiatus == 1) {
    hiatus = 0;
    if (SyncMark* m = nearest_left(Stream::acoust_nuc, v.nucleus_left)) return m;
  }
  if (SyncMark* m = prev_empty_mark(Stream::phone, v.nucleus_left)) {
    v.phone_mid = m;
    if (is_voiced_transition(token_left(Stream::phone, m).token)) return m;
  }
  return v.nucleus_left.get();
}

// Voicing stops kStopVoicingLead ms before a voiceless stop, when the gap is longer than that.
Position end_before_voiceless_stop(SyncMark* gap_end) {
  RuleVars& v = vars();
  const std::int32_t gap = duration(v.nucleus_right, gap_end);
  if (gap <= kStopVoicingLead) return v.nucleus_right.get();  // also an unmeasured gap
  if (write(Stream::AV, span(v.nucleus_right, gap_end - ms(kStopVoicingLead)), 0) != kDone) {
    return v.nucleus_right.get();
  }
  return edited_right();
}

// Into a voiced transition: halfway towards a vowel or a liquid of the word when both sides
// bear the same weight, else not at all; to its end towards anything else.
Position end_in_voiced_transition(SyncMark* gap_end, const PhoneContext& next, int& hiatus) {
  RuleVars& v = vars();
  const PhoneContext first(v.nucleus_left, v.nucleus_right);
  const PhoneContext last = next.previous();
  if (!next.is("{vow}") && !(next.in("/r l/") && !last.ends(Stream::word))) return gap_end;
  if (next.is("{vow}")) hiatus = 1;
  const bool same_stress = first.get(Field::phone_stress) == next.get(Field::phone_stress);
  if (!same_stress && (first.unstressed() || next.unstressed())) return v.nucleus_right.get();
  const std::int32_t gap = duration(v.nucleus_right, gap_end);
  if (gap == kNoDuration || gap / 2 == 0) return v.nucleus_right.get();
  return v.nucleus_right + ms(gap / 2);
}

Position nucleus_end(int& hiatus) {
  RuleVars& v = vars();
  const PhoneContext next(v.nucleus_right, nullptr);
  if (next.in("/h w y/")) return v.nucleus_right.get();
  SyncMark* gap_end = next_empty_mark(Stream::phone, v.nucleus_right);
  if (gap_end == nullptr) return v.nucleus_right.get();
  v.phone_time_mark = gap_end;
  if (next.is("{stop}") && next.is("{~voic}")) return end_before_voiceless_stop(gap_end);
  if (is_voiced_transition(token_left(Stream::phone, v.nucleus_right).token)) {
    return end_in_voiced_transition(gap_end, next, hiatus);
  }
  return v.nucleus_right.get();
}

}  // namespace

int acoustic_nuclei(SyncMark* from, SyncMark* to, int* hiatus) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* first = from != nullptr ? gap_end_right_of(Stream::nucleus, from) : nullptr;
  Mark end = to != nullptr ? gap_end_left_of(Stream::nucleus, to) : nullptr;
  if (first == nullptr || !end) return proc.done(kFailed);
  int flag = hiatus != nullptr ? *hiatus : 0;
  v.nucleus_left = first;
  while (v.nucleus_left.get() != end.get()) {
    Token* nuc = right_link(v.nucleus_left, Stream::nucleus).token();
    if (nuc == nullptr) break;
    v.nucleus_right = nuc->right;
    if (!TokenAt{nuc, Stream::nucleus}.is(NucleusName::nuc)) {
      v.nucleus_left = gap_rightmost(Stream::nucleus, v.nucleus_right);
      continue;
    }
    const Position start = nucleus_start(flag);
    const Position stop = nucleus_end(flag);
    if (start.timed || stop.timed || distinct(start.mark, stop.mark)) {
      const auto anuc = static_cast<std::uint8_t>(AcoustNucName::anuc);
      write_symbol(Stream::acoust_nuc, span(start, stop), anuc);
    }
    // On from the nucleus's own end, in whose gap the acoustic nucleus ends. The end of what was
    // written can lie behind the nucleus, and walking on from there went back to an earlier
    // nucleus for ever.
    SyncMark* next = gap_end_right_of(Stream::nucleus, v.nucleus_right);
    if (next == nullptr) break;
    v.nucleus_left = next;
  }
  if (hiatus != nullptr) *hiatus = flag;
  return proc.done(kDone);
}

}  // namespace korvan
