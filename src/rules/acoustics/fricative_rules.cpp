// The labial and dental fricatives /f v T D/: frication through the parallel branch, loci that
// the neighbouring vowels pull, and for /v/ voicing targets inside the frication. /T/ ends in a
// short release burst; /D/ is weak frication over voicing and never gets one.
#include "rules/acoustics/consonant_rules.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

int consonant_acoustics_f() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext n = p.next();
  const bool same_syllable_next = !p.ends(Stream::syllable);
  Writes w;
  w << write_phone(Stream::AV, 0);
  w << write_phone(Stream::AF, same_syllable_next && n == 'l' ? 55 : 60);  // "fly"
  w << write_phone(Stream::AB, 65) << write_phone(Stream::A1F, 55) << write_phone(Stream::A2F, 55);
  f1(400, 400);
  f2(1000, 1000);
  f3(2300, 2300);
  if (front_y_or_palatal(p.previous())) {
    v.f2_onset = 1400;
    v.f3_onset = 2500;
  }
  if (front_y_or_palatal(n)) {
    v.f2_offset = 1400;
    v.f3_offset = 2500;
  }
  if (same_syllable_next && n == 'r') v.f3_offset = 1700;
  return proc.done(w.held());
}

int consonant_acoustics_v() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  Writes w;
  w << zero_edge_tokens();
  w << write_phone(Stream::AF, 60) << write_phone(Stream::AB, 60);
  w << voicing_targets(30, false);
  f1(300, 300);
  f2(1000, 1000);
  f3(2300, 2300);
  if (front_y_or_palatal(p.previous())) v.f2_onset = 1500;
  if (front_y_or_palatal(p.next())) v.f2_offset = 1500;
  w << write_phone(Stream::B2, 95) << write_phone(Stream::B3, 125);
  return proc.done(w.held());
}

int consonant_acoustics_T() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  Writes w;
  if (TokenAt last = token_left(Stream::Ms, v.phone_right)) v.burst_mark = last.left();
  const bool closure = inside_phone(v.burst_mark);
  w << (closure ? write(Stream::AV, span(v.phone_left, v.burst_mark), 0) : kFailed);
  f1(400, 400);
  f2(1600, 1600);
  f3(2300, 2300);
  if (tense_front(p.previous())) {
    v.f1_onset = 200;
    v.f2_onset = 2200;
  }
  if (!p.ends(Stream::syllable) && p.next() == 'r') v.f4_offset = 3000;
  // The frication of the closure is laid once the burst has its mark, and reaches it: ending at
  // the last Ms token's start, it left the 0 ms offset token between closure and burst without
  // an AB token, and the default tracks then laid AB 0 over the whole phone.
  w << insert_release_burst(20, 64, 0, 0, 0, 0, 0, 60);
  if (closure && inside_phone(v.burst_mark)) {
    w << write(Stream::AF, span(v.phone_left, v.burst_mark), 60);
    w << write(Stream::AB, span(v.phone_left, v.burst_mark), 60);
  } else {
    w << kFailed;
  }
  return proc.done(w.held());
}

int consonant_acoustics_D() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  f1(400, 400);
  f2(1400, 1400);
  f3(2500, 2500);
  if (p.previous().in("/i e y/")) v.f2_onset = 1600;
  if (front_vowel(p.next()) || p.next() == 'y') v.f2_offset = 1650;
  Writes w;
  w << write_phone(Stream::AF, 52) << write_phone(Stream::AV, 30) << write_phone(Stream::AB, 70);
  return proc.done(w.held());
}

}  // namespace korvan
