// The nucleus's own duration and the factors that its stress, the consonants after it and its
// place in the phrase apply, each capped by a limit.
#include <algorithm>

#include "rules/prosody/nucleus_duration.h"

namespace korvan {
namespace {

bool voiceless_consonant(const PhoneContext& x) { return x.is("{con}") && x.is("{~voic}"); }
bool voiced_fricative(const PhoneContext& x) { return x.is("{fric}") && x.is("{voic}"); }
bool nasal_or_voiced_stop(const PhoneContext& x) {
  return x.is("{nas}") || (x.is("{stop}") && x.is("{voic}"));
}
bool low_vowel(const PhoneContext& x) { return x.is("{vow}") && x.is("{low}"); }

// Overrides the default lengths that join_of gives to /y/ and /w/; -1 in these fields means no
// override. glide_join_marks reads them, so they must be set before apply_duration_factors calls
// it.
void set_joins(int y, int w) {
  vars().y_join_duration = y;
  vars().w_join_duration = w;
}

// One or more consonants from c on, then the word's end ("lamp" but not "lamps ahead").
bool consonants_then_word_end(PhoneContext c) {
  // A vowel reached before any word end gives false, and so does a first phone that is no
  // consonant.
  for (; c.is("{con}"); c = c.next()) {
    if (c.ends(Stream::word)) return true;
  }
  return false;
}

// The first match wins, so narrow tests stand above wide ones: /a l/ gets its 140 before the
// general two-phone 130 is reached. A nucleus of two or three phones always finds a value; -1 is
// left for single phones outside the sets and for other counts.
int intrinsic_ms(const NucleusView& n) {
  if (n.one_of("/I U X x/")) return 70;
  if (n.one_of("/E H/")) return 85;
  if (n.one_of("/i u/")) return 100;
  if (n.one_of("/e o R/")) return 120;
  if (n.exactly("/I l/") || n.exactly("/U l/")) return 125;
  if (n.exactly("/E l/")) return 130;
  if (n.exactly("/o l/")) return 165;
  if (n.exactly("/u l/")) return 185;
  if (n.exactly("/c l/")) return 190;
  if (n.exactly("/a l/")) return 140;
  if (n.exactly("/A l/")) return 180;
  if (n.pair("/e i R/", "/l/")) return 195;
  const bool low_r = n.count == 2 && low_vowel(n.v) && n.last == 'r';
  if (low_r && n.c1 == 'n' && !n.syllable_after()) return 180;  // "barn"
  if (low_r) return 140;
  const bool low = n.count == 1 && low_vowel(n.v);
  if (low && n.c1.is("{nas}") && !n.syllable_after()) return 160;
  if (low) return 130;
  if (n.count == 2 && n.last == 'r') return 160;
  if ((n.exactly("/a w/") || n.exactly("/a y/")) && n.c1 == 'n') return 150;
  if (n.exactly("/a w/")) return 140;
  // /a w/ has already returned. /a y/ gets here unless /n/ follows: 210 with a syllable end and
  // then a vowel after it, otherwise the 130 below.
  if (n.count == 2 && n.last.in("/y w/") && n.syllable_after() && n.c1.is("{vow}")) return 210;
  if (n.count == 2) return 130;
  if (n.count == 3) return 210;
  return -1;
}

}  // namespace

bool before_voiceless_stop(const NucleusView& n) {
  return voiceless_stop(n.c1) || (n.c1.is("{nas}") && voiceless_stop(n.c2));
}

// Stores the starting value that the factor procedures below multiply in place, so it has to run
// before them.
int intrinsic_nucleus_duration(SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  const NucleusView n = NucleusView::of(from, to);
  int ms = intrinsic_ms(n);
  // With no table value, a nucleus starting with /n/ gets 100 and any other keeps the milliseconds
  // already laid between its marks.
  if (ms < 0 && n.v == 'n') ms = 100;
  if (ms < 0) ms = ms_between(from, to);
  vars().nucleus_duration = ms;
  return proc.done(kDone);
}

int scale_with_limit(double factor, int limit) {
  Procedure proc;
  if (!proc) return kFailed;
  Float& d = vars().nucleus_duration;
  // Only the comparison is truncated; the stored product keeps its fraction. 85 x 1.5 = 127.5
  // passes a limit of 127 and stays 127.5. The limit can also shorten: 210 under a limit of 200
  // becomes 200 even with a factor above 1.
  d = truncate_int(d * factor) > limit ? static_cast<double>(limit) : d * factor;
  return proc.done(kDone);
}

int nasal_context_factor() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const NucleusView n = NucleusView::current();
  PhoneContext second = n.v.next();
  // In effect no cap for a value straight from intrinsic_ms: its largest, 210, comes to 315 at
  // 1.5.
  int limit = 500;
  if (n.count == 3) {
    limit = 250;
    if (n.exactly("/a w l/")) v.l_join_duration = 70;
  } else if (n.last.in("/l r/")) {
    limit = 210;
  } else if (n.count >= 2 && second.next().is("{nas}") && !second.ends(Stream::syllable)) {
    limit = 160;
  } else if (n.count == 2 && n.last.in("/y w/")) {
    limit = 200;
  } else if (low_vowel(n.v) && !consonants_then_word_end(n.v.next())) {
    limit = 150;
  } else if (low_vowel(n.v) && n.v.next().is("{nas}") && !n.v.ends(Stream::syllable)) {
    // Reached only when consonants run on to a word's end. A single low vowel with a nasal in its
    // syllable starts at 160; 160 x 1.5 = 240 is cut to 170.
    limit = 170;
  }
  // Kept in the shared field as well as passed on, because coda_context_factor uses what is there
  // when it finds no limit of its own.
  v.nucleus_duration_limit = limit;
  scale_with_limit(1.5, v.nucleus_duration_limit);
  set_joins(20, 30);
  return proc.done(kDone);
}

namespace {

// Phrase-final lengthening is capped by the kind of vowel and the consonant that closes it.
int unstressed_final_limit(const NucleusView& n) {
  if (n.v == 'x') return 110;
  if (n.v == 'i') return 150;
  if (n.v == 'R') return 120;
  // A tense vowel returns before the consonant is looked at, so only the remaining vowels are
  // graded by what follows.
  if (n.v.is("{tense}")) return 150;
  if (nasal_or_voiced_stop(n.c1)) return 100;
  if (voiced_fricative(n.c1)) return 115;
  if (voiceless_consonant(n.c1)) return 87;
  return 150;
}

// The voiceless stop tests come first because such a stop is also a voiceless consonant: a high
// vowel gets 130 before a stop and 145 before a fricative. They also catch a nasal plus voiceless
// stop, which would otherwise count as a plain nasal.
int lax_final_limit(const NucleusView& n) {
  const PhoneContext& l = n.last;
  const PhoneContext& c1 = n.c1;
  if (l.is("{high}") && before_voiceless_stop(n)) return 130;
  if (l.is("{high}") && voiceless_consonant(c1)) return 145;
  if (l.is("{high}") && c1 == 'g') return 210;
  if (l.is("{high}") && nasal_or_voiced_stop(c1)) return 190;
  if (l.is("{mid}") && before_voiceless_stop(n)) return 160;
  if (l.is("{mid}") && voiceless_consonant(c1)) return 150;
  if (l == 'H' && c1 == 'g') return 215;
  if (nasal_or_voiced_stop(c1)) return 205;
  return -1;
}

int tense_final_limit(const NucleusView& n) {
  const PhoneContext& l = n.last;
  // For a nucleus of one phone this is the same phone as c1; in a longer one it is still inside
  // the nucleus.
  const PhoneContext after_v = n.v.next();
  if (l == 'i' && voiceless_stop(n.c1)) return 130;
  if (l == 'i' && voiceless_consonant(n.c1)) return 150;
  if (l == 'i' && !n.syllable_after() && voiced_fricative(n.c1)) return 250;
  if (n.v == 'i' && after_v.is("{nas}")) return 220;
  if (voiced_fricative(after_v) && !n.v.ends(Stream::syllable)) return 300;
  if (voiceless_consonant(n.c1)) return 170;
  return -1;
}

int low_final_limit(const NucleusView& n) {
  if (before_voiceless_stop(n)) return 210;
  if (n.c1.is("{fric}") && n.c1.is("{~voic}")) return 220;
  // Nasals are tested before voiced consonants in general, which would give them 300.
  if (n.c1.is("{nas}")) return 240;
  if (n.c1.is("{con}") && n.c1.is("{voic}")) return 300;
  return -1;
}

// The joins of a final "car", "call": the liquid keeps 70 ms.
void long_liquid_joins(const NucleusView& n) {
  if (n.pair("/c a/", "/r/")) vars().r_join_duration = 70;
  if (n.pair("/c a/", "/l/")) vars().l_join_duration = 70;
}

// Takes nuclei of two or three phones that end in a non-vowel. Some returns use the comma operator
// to set a join length on the way out: "card" gets 280 and an /r/ join of 70, while "cart" leaves
// earlier with 170 and no join set.
int diphthong_final_limit(const NucleusView& n) {
  const bool two = n.count == 2;
  const bool voiceless_fric = n.c1.is("{fric}") && n.c1.is("{~voic}");
  if (n.count >= 2 && n.last == 'l' && n.last.previous() == 'x') return 140;
  if (n.count >= 2 && n.last == 'l' && n.last.previous() == 'i') return 300;
  if (n.exactly("/a w/") && voiceless_stop(n.c1)) return 200;
  if (two && voiceless_fric) return 200;
  if (two && voiceless_consonant(n.c1)) return 170;
  if (two && n.c1.is("{stop}") && n.c1.is("{voic}")) return long_liquid_joins(n), 280;
  if (n.exactly("/i r/")) return 260;
  if (two && n.v.is("{vow}") && !n.v.is("{tense}") && !n.v.is("{low}") && n.last == 'l') {
    return 230;
  }
  if (two && n.word_after()) return long_liquid_joins(n), 295;
  if (n.exactly("/a y l/")) return n.word_after() ? 325 : 310;
  if (n.exactly("/a w l/") || n.exactly("/a w r/")) return vars().l_join_duration = 70, 300;
  if (n.exactly("/u l/")) return 350;
  if (n.count == 3) return 350;
  return -1;
}

// Chooses the table by the last phone, not the first. Stress is tested before vowel quality, and
// low_final_limit sees only low vowels that are not tense. -1 means that no limit was found.
int final_limit(const NucleusView& n) {
  const PhoneContext& l = n.last;
  if (!l.is("{vow}")) return n.count == 2 || n.count == 3 ? diphthong_final_limit(n) : -1;
  if (l.unstressed()) return unstressed_final_limit(n);
  if (l.is("{tense}")) return tense_final_limit(n);
  if (!l.is("{low}")) return lax_final_limit(n);
  return low_final_limit(n);
}

}  // namespace

int coda_context_factor() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  // These three are used later, when apply_duration_factors stretches the consonants before the
  // nucleus, its phones and the consonants after it.
  v.onset_factor = 1.3;
  v.nucleus_factor = 1.4;
  v.coda_factor = 1.3;
  // On -1 the field keeps the limit an earlier procedure left there, and the scaling below uses
  // that one.
  if (const int limit = final_limit(NucleusView::current()); limit >= 0) {
    v.nucleus_duration_limit = limit;
  }
  // With so large a factor the limit usually decides: stressed /i/ before a voiceless stop goes
  // from 100 to 250 and is cut to 130.
  scale_with_limit(2.5, v.nucleus_duration_limit);
  set_joins(25, 35);
  return proc.done(kDone);
}

int liquid_context_factor() {
  Procedure proc;
  if (!proc) return kFailed;
  const NucleusView n = NucleusView::current();
  // Stays local, unlike the limits of the two procedures above: nucleus_duration_limit is not
  // changed here. The tests on v.next() also match an /l/ or /r/ that lies after the nucleus.
  int limit = 500;
  if (n.exactly("/i r/")) {
    limit = 200;
  } else if (n.exactly("/i l/")) {
    limit = 220;
  } else if (n.exactly("/R l/")) {
    limit = 250;
  } else if (n.v.in("/I E/") && n.v.next() == 'l') {
    limit = 200;
  } else if (n.v.in("/c a/") && n.v.next() == 'l') {
    limit = 215;
  } else if (n.v.in("/c a/") && n.v.next() == 'r') {
    limit = 200;
  }
  vars().nucleus_factor = 1.2;
  scale_with_limit(1.3, limit);
  set_joins(20, 35);
  return proc.done(kDone);
}

int reduced_nucleus_limit() {
  Procedure proc;
  if (!proc) return kFailed;
  const NucleusView n = NucleusView::current();
  // These vowels keep their duration, and the join lengths stay as they were.
  if (n.one_of("/x X/")) return proc.done(kDone);
  int floor = 0;
  if (n.one_of("/e o/")) {
    floor = 90;
  } else if (n.count == 3) {
    floor = 130;
  } else if (n.count == 2) {
    floor = 110;
  }
  Float& d = vars().nucleus_duration;
  // The floor can win over the reduction: /e/ at 120 comes to about 72 and is raised to 90, while
  // a single /i/ has floor 0 and simply drops to 0.6 of its length.
  d = std::max(floor, truncate_int(0.6 * d));
  set_joins(15, 20);
  return proc.done(kDone);
}

}  // namespace korvan
