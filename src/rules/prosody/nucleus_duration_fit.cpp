// Fitting the acoustic nucleus to the target duration.
//
// The vowel's own stretch becomes three Ms tokens, 0, a middle and 0, whose inner marks are the
// ends of its onset and offset transitions. When the consonants of the acoustic nucleus (onset
// before the nucleus, coda after it) leave at least 10 ms of the target, the vowel's middle takes
// what is left; when they leave less, the nucleus's other phones give way first, down to a 10 ms
// vowel; when onset and coda alone are too long, everything in the acoustic nucleus is scaled
// down and the vowel keeps 3 ms.
#include "rules/prosody/nucleus_duration.h"

namespace korvan {
namespace {

// Each Ms token from a to b := trunc(its duration x s).
void scale_tokens(SyncMark* a, SyncMark* b, double s) {
  for (TokenAt t : tokens(Stream::Ms, a, b)) {
    write(Stream::Ms, span(t.left(), t.right()), truncate_int(t.value() * s));
  }
}

void stretch(SyncMark* a, SyncMark* b, double factor) {
  if (factor == -1.0 || a == b) return;
  rescale(a, b, truncate_int(ms_between(a, b) * factor));
}

// The vowel's stretch as 0, 0, 0; the two inner marks become the transition ends.
void split_vowel(SyncMark* left, SyncMark* right) {
  RuleVars& v = vars();
  write(Stream::Ms, span(left, right), 0);
  v.onset_transition_end = split_before(Stream::Ms, right);
  write(Stream::Ms, span(v.onset_transition_end, right), 0);
  v.offset_transition_start = split_before(Stream::Ms, right);
  write(Stream::Ms, span(v.offset_transition_start, right), 0);
}

void set_vowel_middle(int ms) {
  const RuleVars& v = vars();
  write(Stream::Ms, span(v.onset_transition_end, v.offset_transition_start), ms);
}

int join_of(const PhoneContext& p, const NucleusView& n) {
  const RuleVars& v = vars();
  if (p == 'l') return v.l_join_duration != -1 ? v.l_join_duration : p.previous() == 'y' ? 10 : 40;
  if (p == 'w') return v.w_join_duration != -1 ? v.w_join_duration : 20;
  if (p == 'y') return v.y_join_duration != -1 ? v.y_join_duration : 10;
  if (p == 'r') {
    if (v.r_join_duration != -1) return v.r_join_duration;
    return p.right() == n.last.right() ? 30 : 10;
  }
  return truncate_int(v.segment_duration);
}

}  // namespace

int glide_join_marks() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const NucleusView n = NucleusView::current();
  for (TokenAt t : tokens(Stream::phone, n.left, n.right)) {
    PhoneContext p(t.left(), t.right());
    if (p.is("{vow}")) continue;
    v.segment_duration = join_of(p, n);
    int k = 0;
    for (TokenAt piece : tokens(Stream::Ms, p.left(), p.right())) {
      if (++k < 2) continue;
      write(Stream::Ms, span(piece.left(), piece.right()), v.segment_duration);
      break;
    }
  }
  return proc.done(kDone);
}

int apply_duration_factors() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  double target = v.nucleus_duration;
  adjust_duration(target);
  v.nucleus_duration = target;
  SyncMark* al = v.acoustic_nucleus_left;
  SyncMark* ar = v.acoustic_nucleus_right;
  SyncMark* nl = v.nucleus_left;
  SyncMark* nr = v.nucleus_right;
  if (al != nl) stretch(al, nl, v.onset_factor);
  if (v.nucleus_factor != -1.0) {
    for (SyncMark* m = nl; m != nullptr && m != nr;) {
      Link next = right_link(m, Stream::phone);
      if (next.is_mark()) stretch(m, next.mark(), v.nucleus_factor);
      m = next.is_token() ? next.token()->right : next.mark();
    }
  }
  if (nr != ar) stretch(nr, ar, v.coda_factor);
  const std::int32_t onset = ms_between(al, nl);
  const std::int32_t coda = ms_between(nr, ar);
  glide_join_marks();
  const NucleusView n = NucleusView::current();
  v.phone_right = n.v.right();
  split_vowel(n.v.left(), v.phone_right);
  const double d = v.nucleus_duration;
  if (onset + coda + 10 > d) {
    const double s = d / (onset + coda + 10);
    set_vowel_middle(3);
    scale_tokens(al, ar, s);
  } else {
    const std::int32_t inner = ms_between(nl, nr);
    const int rest = truncate_int(d - (inner + onset + coda));
    if (rest >= 10) {
      set_vowel_middle(rest);
    } else {
      rescale(nl, nr, inner + rest - 10);
      set_vowel_middle(10);
    }
  }
  return proc.done(kDone);
}

int post_aspiration_shortening() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const NucleusView n = NucleusView::current();
  v.phone_right = n.v.right();
  const std::int32_t d = ms_between(n.left, v.phone_right);
  PhoneContext c = n.c1;
  while (c.is("{con}")) c = c.next();
  if (c == '#') {
    if (!boundary_left(n.left, Stream::syllable) && n.v.previous().is("{stop}")) {
      set_vowel_middle(d > 40 ? d - 40 : 3);
    }
  } else if (d > 20) {
    set_vowel_middle(d - 20);
  } else {
    int nuclei = 0;
    for (TokenAt t : tokens(Stream::nucleus, n.left, n.right)) nuclei += t ? 1 : 0;
    if (nuclei == 2 || nuclei == 3) {
      set_duration(span(n.left, n.left + ms(23)), 3);
    } else {
      set_vowel_middle(3);
    }
  }
  return proc.done(kDone);
}

NucleusView NucleusView::of(SyncMark* left, SyncMark* right) {
  NucleusView n{left, right, PhoneContext(left, right), {}, {}, {}};
  for (TokenAt t : tokens(Stream::phone, left, right)) {
    if (n.count < kMaxPhones) n.phones[n.count] = PhoneContext(t.left(), t.right()).value();
    if (n.count <= kMaxPhones) ++n.count;
    n.last = PhoneContext(t.left(), t.right());
  }
  n.c1 = PhoneContext(right, nullptr);
  n.c2 = n.c1.next();
  return n;
}

NucleusView NucleusView::current() {
  return of(vars().nucleus_left.get(), vars().nucleus_right.get());
}

bool NucleusView::exactly(const PhoneString& s) const {
  if (count != s.size) return false;
  for (int i = 0; i < count; ++i) {
    if (phones[i] != s.values[i]) return false;
  }
  return true;
}

bool NucleusView::pair(const PhoneString& first, const PhoneString& second) const {
  if (count != 2) return false;
  PhoneContext second_phone = v.next();
  return v.in(first) && second_phone.in(second);
}

}  // namespace korvan
