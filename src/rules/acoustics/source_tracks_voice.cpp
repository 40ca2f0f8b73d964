// The word's voice-source tracks: an open quotient of 50 over the word, and for a breathy voice
// (breathi b above 0) a wider open quotient, tilt and aspiration over its sonorant stretches; at
// b = 100 the word is whispered.
#include <algorithm>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kWhisper = 100;

bool sonorant_or_nasal(const PhoneContext& p) {
  return p.has(Field::phone_sonority, Sonority::son) || p.is("{nas}");
}

// The AV tokens between s and e that voice a span with no aspiration get it.
void breathe_into_voicing(SyncMark* s, SyncMark* e, int ah) {
  SyncMark* from = nearest_left(Stream::AV, s);
  SyncMark* to = nearest_right(Stream::AV, e);
  if (from == nullptr || to == nullptr) return;
  for (SyncMark* m = from; m != to && m != nullptr;) {
    Link l = right_link(m, Stream::AV);
    Token* t = l.token();
    if (t == nullptr) {
      m = l.mark();
      continue;
    }
    if (token_int(t) != 0 && holds_no_token(Stream::AH, t->left, t->right) &&
        distinct(t->left, t->right)) {
      write(Stream::AH, span(t->left, t->right), ah);
    }
    m = t->right;
  }
}

// One sonorant stretch from its first phone: tilt over it, aspiration under its voicing; the
// phone after it is returned.
PhoneContext breathy_stretch(PhoneContext first, int b) {
  PhoneContext last = first;
  while (sonorant_or_nasal(last.next()) && !last.ends(Stream::word)) last = last.next();
  SyncMark* s = first.left();
  if (SyncMark* pm = prev_empty_mark(Stream::phone, s)) {
    const PhoneContext before = first.previous();
    if (before.has(Field::phone_transition, Transition::tvoic) && !sonorant_or_nasal(before)) {
      s = pm;
    }
  }
  SyncMark* e = last.right();
  if (last.has(Field::phone_transition, Transition::tvoic)) {
    if (SyncMark* after = next_empty_mark(Stream::phone, e)) e = after;
  }
  if (distinct(s, e)) {
    write(Stream::TL, span(s, e), b * 35 / 100);
    breathe_into_voicing(s, e, b * 60 / 100);
  }
  return last.next();
}

void breathy_stretches(int b) {
  RuleVars& v = vars();
  PhoneContext p(v.word_left, v.word_right);
  while (p) {
    if (sonorant_or_nasal(p)) {
      p = breathy_stretch(p, b);
    } else {
      p = p.next();
    }
    if (p && p.starts(Stream::word)) break;
  }
}

// Whispered: no voicing from the word's first phone to its end.
void whisper() {
  RuleVars& v = vars();
  SyncMark* from = nearest_right(Stream::AV, gap_leftmost(Stream::phone, v.word_left));
  SyncMark* to = nearest_left(Stream::AV, v.word_inner_mark);
  if (!distinct(from, to) || duration(from, to) <= 0) return;
  write(Stream::AV, span(from, to), 0);
}

}  // namespace

int voice_source_tracks() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (SyncMark* inner = next_empty_mark(Stream::klatt, v.word_right)) v.word_inner_mark = inner;
  if (!distinct(v.word_left, v.word_inner_mark)) return proc.done(kFailed);
  if (write(Stream::OQ, span(v.word_left, v.word_inner_mark), 50) != kDone) {
    return proc.done(kFailed);
  }
  // Breathiness is a percentage: a larger setting whispers, as 100 does, rather than asking the
  // synthesizer for aspiration far beyond its range.
  const int b = std::min(v.current_voice.get(Field::klatt_breathi), kWhisper);
  if (b <= 0) return proc.done(kDone);
  const int oq = b * 50 / 100 + 50;
  rewrite_tokens(Stream::OQ, v.word_left, v.word_right, [oq](int) { return oq; });
  breathy_stretches(b);
  if (b == kWhisper) whisper();
  if (holds_no_token(Stream::AH, v.word_left, v.word_right)) {
    write(Stream::AH, span(v.word_left, v.word_right), b * 60 / 100);
  }
  return proc.done(kDone);
}

}  // namespace korvan
