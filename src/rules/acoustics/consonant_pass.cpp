// The consonant pass of a word: every phone outside the word's nuclei gets its consonant rule
// and its formant tracks, and the pauses behind the word are silenced.
//
// The pass walks the nucleus stream from the nucleus mark at or left of the word's start. Each
// empty step of that stream is a stretch between two nuclei (or a nucleus and the word's end),
// and its phones are the consonants between them; a stretch that runs on into the next word is
// cut at the word's end, and the walk ends there. Starting from the mark left of the word means
// that the consonants between the previous word's last nucleus and this word's first one are
// treated with this word, and with its voice.
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/consonant_rules.h"
#include "rules/prosody/duration_rules.h"

namespace korvan {
namespace {

using Rule = int (*)();

struct ConsonantRow {
  PhoneSym phone;
  Rule rule;
};

constexpr ConsonantRow kConsonantRules[] = {
    {'p', consonant_acoustics_p}, {'t', consonant_acoustics_t}, {'k', consonant_acoustics_k},
    {'b', consonant_acoustics_b}, {'d', consonant_acoustics_d}, {'g', consonant_acoustics_g},
    {'F', consonant_acoustics_F}, {'w', consonant_acoustics_w}, {'y', consonant_acoustics_y},
    {'l', consonant_acoustics_l}, {'r', consonant_acoustics_r}, {'f', consonant_acoustics_f},
    {'v', consonant_acoustics_v}, {'s', consonant_acoustics_s}, {'z', consonant_acoustics_z},
    {'S', consonant_acoustics_S}, {'Z', consonant_acoustics_Z}, {'T', consonant_acoustics_T},
    {'D', consonant_acoustics_D}, {'n', consonant_acoustics_n}, {'m', consonant_acoustics_m},
    {'G', consonant_acoustics_G},
};

// The phone token t: its marks, the time points inside it, its rule and its tracks.
void treat_phone(const TokenAt& t) {
  RuleVars& v = vars();
  v.phone_left = t.left();
  v.phone_right = t.right();
  bind_transition_ends();
  reset_formant_targets();
  consonant_acoustics();
  formant_tracks();
}

// The phones from the mark `from` up to the phone-stream gap at `to`.
void treat_stretch(SyncMark* from, SyncMark* to) {
  SyncMark* start = nearest_left(Stream::phone, from);
  SyncMark* end = nearest_right(Stream::phone, to);
  if (start == nullptr || end == nullptr) return;
  start = gap_rightmost(Stream::phone, start);
  // A stretch inside one gap of the phone stream (the transition interval behind a nucleus,
  // when the nucleus stream marks its end too) holds no phone.
  if (gap_rightmost(Stream::phone, end) == start) return;
  end = gap_leftmost(Stream::phone, end);
  for (TokenAt t : tokens(Stream::phone, start, end)) treat_phone(t);
}

// The mark at the far end of the nucleus stream's step right of m: the next mark when the step
// is empty, null when it crosses a nuc token or the stream ends.
SyncMark* empty_step_end(SyncMark* m) { return next_empty_mark(Stream::nucleus, m); }

void walk_word(SyncMark* from, SyncMark* to) {
  SyncMark* at = nearest_left(Stream::nucleus, from);
  while (at != nullptr && at != to && is_defined(at, Stream::nucleus)) {
    Link step = right_link(at, Stream::nucleus);
    if (step.is_token()) {
      at = step.token()->right;
      continue;
    }
    SyncMark* x = empty_step_end(at);
    if (x == nullptr) return;
    const bool runs_on = nearest_right(Stream::word, x) != to;
    treat_stretch(at, runs_on ? to : x);
    if (runs_on) return;
    at = x;
  }
}

// The pause phones straight after the word.
void silence_pauses(SyncMark* to) {
  RuleVars& v = vars();
  SyncMark* m = nearest_right(Stream::phone, to);
  if (m == nullptr) return;
  v.phone_left = gap_rightmost(Stream::phone, m);
  for (TokenAt p = token_right(Stream::phone, v.phone_left);
       p && p.value() == static_cast<int>(Phone::pause);
       p = token_right(Stream::phone, v.phone_left)) {
    v.phone_right = p.right();
    pause_sources_off();
    v.phone_left = gap_rightmost(Stream::phone, v.phone_right);
  }
}

}  // namespace

int consonant_acoustics() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = consonant::phone();
  for (const ConsonantRow& row : kConsonantRules) {
    if (p == row.phone) {
      row.rule();
      break;
    }
  }
  return proc.done(kDone);
}

int pause_sources_off() {
  Procedure proc;
  if (!proc) return kFailed;
  for (Stream s : {Stream::AV, Stream::AF, Stream::AH}) consonant::write_phone(s, 0);
  return proc.done(kDone);
}

int consonant_duration_default() {
  Procedure proc;
  if (!proc) return kFailed;
  vars().segment_duration = 90.0;
  return proc.done(set_phone_duration());
}

int consonant_targets_pass(SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark word_start = from;
  Mark word_end = to;
  if (word_start && is_defined(word_start, Stream::klatt)) {
    vars().current_voice.copy_from(word_start);
  }
  if (word_start && word_end) {
    walk_word(word_start, word_end);
    silence_pauses(word_end);
  }
  return proc.done(kDone);
}

}  // namespace korvan
