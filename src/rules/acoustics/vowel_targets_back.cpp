// Formant targets of the central and back vowels H, a, R, u, U, o, c and of the reduced vowels
// x and X.
#include "rules/acoustics/nucleus_params.h"
#include "rules/acoustics/vowel_targets_set.h"

namespace korvan {
namespace {

// The next phone, scanning from the vowel's right edge: its first step may leave a syllable
// mark there, but no further syllable mark may lie before the phone.
bool next_before_syllable_mark(const PhoneContext& p) {
  const SyncMark* m = p.right();
  Link l = right_link(m, Stream::phone);
  while (l.is_mark()) {
    m = l.mark();
    if (is_defined(m, Stream::syllable)) return false;
    l = right_link(m, Stream::phone);
  }
  // A link that is neither a mark nor a token also ends the loop, and the answer is then false.
  return l.is_token();
}

}  // namespace

int vowel_targets_H() {
  Procedure proc;
  if (!proc) return kFailed;
  f1(600);
  f2(1300);
  f3(2560);
  return proc.done(kDone);
}

int vowel_targets_a() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  // The order decides when two contexts hold: /w/ on both sides takes this row, and /w/ before
  // with /r/ after takes the 720, 1200, 2520 row without reaching the /r/ row.
  if (p.next() == 'w' && next_in(p, Stream::syllable)) {  // "how"
    onsets(780, 1500, 2600);
  } else if (p.previous() == 'w' && previous_in(p, Stream::word)) {
    onsets(720, 1200, 2520);
  } else if (p.next() == 'r' && next_in(p, Stream::syllable)) {
    onsets(700, 1100, 2400);
  } else {
    onsets(780, 1200, 2550);
  }
  return proc.done(kDone);
}

int vowel_targets_R() {
  Procedure proc;
  if (!proc) return kFailed;
  // Onset and offset are equal and no neighbour is consulted, so the targets are level, with F3
  // only 440 Hz above F2.
  f1(440, 440);
  f2(1200, 1200);
  f3(1640, 1640);
  return proc.done(kDone);
}

namespace {

// F2 of u after its neighbours; the always row has set 1240/1040.
void u_second_formant(const PhoneContext& p) {
  const PhoneContext prev = p.previous();
  const PhoneContext next = p.next();
  // After a coronal, the vowel's length and the next phone together pick one of four rows, and the
  // row that needs both conditions must be tested first. "shoot" is not shorter than 50 and ends
  // in a coronal, so it gets 1400; the short vowel in the same place would get 1360 and 1240.
  const bool coronal_before = alveolar_or_palatal(prev);
  if (prev == 'r') {
    f2(1360);
  } else if (coronal_before && shorter_than(p, 50) && alveolar_or_palatal(next)) {
    f2(1360, 1240);
  } else if (coronal_before && shorter_than(p, 50)) {
    f2(1360, 1320);
  } else if (coronal_before && alveolar_or_palatal(next)) {  // "shoot"
    f2(1400);
  } else if (coronal_before) {
    f2(1400, 800);
  } else if (next.is("{vel}") && next.next().is("{front}")) {
    // The velar rows move only the offset, here from 1040 to 1160, and leave the onset at 1240.
    // They are reached only if neither /r/ nor a coronal comes before.
    vars().f2_offset = 1160;
  } else if (next.is("{vel}")) {
    vars().f2_offset = 1080;
  }
}

}  // namespace

int vowel_targets_u() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  f1(320, 300);
  f2(1240, 1040);
  f3(2320);
  // Before /l/ or /r/ of the same syllable all three formants are level, and u_second_formant() is
  // skipped, so the phone before the vowel has no effect there.
  if (p.next() == 'l' && next_in(p, Stream::syllable)) {  // "pool"
    f1(320, 320);
    f2(880, 880);
    f3(2600, 2600);
  } else if (p.next() == 'r' && next_in(p, Stream::syllable)) {
    f1(320, 320);
    f2(960, 960);
    f3(2200, 2200);
  } else {
    u_second_formant(p);
  }
  return proc.done(kDone);
}

int vowel_targets_U() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  const PhoneContext prev = p.previous();
  const PhoneContext next = p.next();
  f1(450);
  f2(1150, 1150);
  f3(2350);
  if (prev.is("{lab}") && next == 'l') {  // "pull"
    f2(960, 960);
    // Returns early so that the coronal and velar rules below cannot replace the 960.
    return proc.done(kDone);
  }
  // This test and the next are independent, so a vowel between two coronals can meet both. The
  // checks of prev and next as conditions keep a missing neighbour from counting as a non-labial
  // or as a phone other than /l/.
  if (prev && !prev.is("{lab}") && alveolar_or_palatal(next)) vars().f2_offset = 1240;
  if ((alveolar_or_palatal(prev) || prev.is("{vel}")) && next && !(next == 'l')) f2(1240);
  return proc.done(kDone);
}

int vowel_targets_o() {
  Procedure proc{Stream::syllable};
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  f1(550, 400);
  f2(1250, 850);
  f3(2400);
  if (p.next() == 'r' && next_in(p, Stream::syllable)) {
    f2(800);
  } else if (p.next().in("/l r/") && next_before_syllable_mark(p)) {  // "old"
    // Only the F1 offset changes here, from 400 to 450, so F1 still falls from 550 but less far.
    // An /r/ of the same syllable has been dealt with above and does not get the F3 offset of
    // 2850.
    vars().f1_offset = 450;
    f2(1000);
    vars().f3_offset = 2850;
  }
  return proc.done(kDone);
}

int vowel_targets_c() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  const PhoneContext next = p.next();
  // The glide must share the vowel's syllable, whereas /r/ and /l/ below need only share its word.
  if (next == 'y' && next_in(p, Stream::syllable)) {  // "boy"
    onsets(480, 880);
  } else if (next == 'r' && next_in(p, Stream::word)) {
    onsets(450, 850);
  } else if (next == 'l' && next_in(p, Stream::word)) {
    f1(680, 680);
    f2(960, 960);
  } else {
    onsets(700, 1000);
  }
  f3(2550);
  return proc.done(kDone);
}

namespace {

// F1 and F2 onsets of the schwa by its neighbours and its place in the word.
void schwa_targets(const PhoneContext& p) {
  const PhoneContext n1 = p.next();
  const PhoneContext n2 = n1.next();
  const PhoneContext n3 = n2.next();
  const bool at_start = p.starts(Stream::word);
  const bool at_end = p.ends(Stream::word);
  // The /l/ lies in the vowel's word because the /b/ does and neither /b/ nor /x/ ends it. "-able"
  // needs its own row: its next phone is /b/, so none of the /l/ rows would match it.
  const bool bxl_in_word = n1 == 'b' && n2 == 'x' && n3 == 'l' && next_in(p, Stream::word) &&
                           !n1.ends(Stream::word) && !n2.ends(Stream::word);
  if (bxl_in_word && n3.ends(Stream::morph)) return onsets(440, 1000);  // "-able"
  if (n1 == 'l' && at_start) return onsets(550, 1000);
  if (n1 == 'l') return onsets(440, 900);
  if (p.previous().is("{lab}") && at_end) return onsets(550, 1300);
  if (n1 == 'k' && n2 == 't' && n2.ends(Stream::word)) return onsets(525, 1300);
  // Tested before the word start, so a word that consists of this vowel alone gets F2 1400, or
  // 1300 by the row above after a labial.
  if (at_end) return onsets(550, 1400);
  if (at_start) return onsets(600, 1300);
  onsets(400, 1300);
}

}  // namespace

int vowel_targets_x() {
  Procedure proc;
  if (!proc) return kFailed;
  schwa_targets(PhoneContext::current());
  // F3 is the same in every context, which is why schwa_targets() gives two values only.
  f3(2560);
  return proc.done(kDone);
}

int vowel_targets_X() {
  Procedure proc;
  if (!proc) return kFailed;
  // The next phone changes F1 alone; F2 and F3 are fixed.
  f1(PhoneContext::current().next() == 'J' ? 440 : 400);
  f2(1600);
  f3(2560);
  return proc.done(kDone);
}

}  // namespace korvan
