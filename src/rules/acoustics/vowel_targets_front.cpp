// Formant targets of the front vowels i, I, e, E and A. The values are those of a standard male
// speaker; the speaker scaling moves them to the voice later.
#include "rules/acoustics/nucleus_params.h"
#include "rules/acoustics/vowel_targets_set.h"

namespace korvan {

int vowel_targets_i() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  const PhoneContext next = p.next();
  f1(320);
  f2(2160, 2160);
  // The rows differ in how far F2 drops from 2160: to 1880 before /r/, to 1920 between /r/ and /l/
  // ("reel"), and not at all before /l/ otherwise ("feel"). The row with /r/ before must precede
  // the plain /l/ row, which would also match it.
  if (next == 'r' && next_in(p, Stream::word)) {  // "beer"
    f2(1880, 1880);
    f3(2800);
  } else if (next == 'l' && next_in(p, Stream::word) && p.previous() == 'r') {
    f2(1920, 1920);
    f3(2400);
  } else if (next == 'l' && next_in(p, Stream::word)) {
    f3(2800);
  } else {
    f3(2720);
  }
  return proc.done(kDone);
}

namespace {

// The /w/ before /l/ case has to precede the general /l r w/ test, which would give "will" 1560
// instead of 1600.
int onset_of_I(const PhoneContext& p) {
  const PhoneContext prev = p.previous();
  if (prev.is("{vel}")) return 1800;
  if (prev == 'w' && p.next() == 'l') return 1600;  // "will"
  if (prev.in("/l r w/")) return 1560;
  return 1800;
}

}  // namespace

int vowel_targets_I() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  f1(440);
  f3(2720);
  f2(onset_of_I(p), p.next().is("{vel}") ? 1800 : 1650);
  // So short a vowel gets a level F2. This has to follow the f2 call, whose offset it replaces:
  // 1560 and 1650 become 1560 and 1560.
  if (shorter_than(p, 10)) vars().f2_offset = static_cast<int>(vars().f2_onset);
  return proc.done(kDone);
}

int vowel_targets_e() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  const PhoneContext prev = p.previous();
  f1(470, 350);
  f3(2600);
  if (p.next() == 'r' && next_in(p, Stream::morph)) {
    vars().f1_offset = 520;
    f2(1640);
    f3(2520);
  } else if (prev == 'l' && previous_in(p, Stream::syllable)) {
    f2(1680, 2000);
  } else if (prev == 'D' && previous_in(p, Stream::syllable)) {  // "they"
    f2(1760, 1960);
  } else {
    f2(1760, 2000);
  }
  // Applied on top of the row chosen above: in "laid" the onset stays at 1680 and the offset goes
  // from 2000 to 2120.
  if (p.next().is("{alv}") && next_in(p, Stream::word)) vars().f2_offset = 2120;
  return proc.done(kDone);
}

int vowel_targets_E() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  const PhoneContext prev = p.previous();
  const PhoneContext next = p.next();
  f1(570);
  // Holds unless an /l/ follows, since both /l/ rows below set F1 to 570 again. "less" keeps 650
  // and takes F2 1560.
  if (prev == 'l' && previous_in(p, Stream::syllable)) f1(650);
  if (prev.in("/l w m/") && next == 's') {
    f2(1560);
  } else if (prev == 'r' && next == 's') {
    f2(1540);
  } else if (next == 'l' && prev == 'w') {  // "well"
    f2(1560);
    f1(570);
  } else if (next == 'l') {
    f2(1640);
    f1(570, 570);
  } else if (next == 'g') {
    f2(1760);
  } else {
    f2(1650);
  }
  f3(2520);
  return proc.done(kDone);
}

int vowel_targets_A() {
  Procedure proc;
  if (!proc) return kFailed;
  // Before a nasal F1 is 80 Hz lower and F2 220 Hz higher than elsewhere, as for a higher and more
  // fronted vowel.
  if (PhoneContext::current().next().is("{nas}")) {  // "man"
    f1(700, 700);
    f2(1800, 1800);
    f3(2600, 2600);
  } else {
    f1(780);
    f2(1580, 1580);
    f3(2480);
  }
  return proc.done(kDone);
}

}  // namespace korvan
