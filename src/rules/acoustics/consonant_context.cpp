// The classes, voice tests, loci and transition-interval writes that the consonant rules share.
#include "rules/acoustics/consonant_rules.h"

namespace korvan::consonant {

bool front_vowel(const PhoneContext& p) { return p.is("{vow}") && p.is("{front}"); }

bool tense_front(const PhoneContext& p) { return front_vowel(p) && p.is("{tense}"); }

bool front_y_or_palatal(const PhoneContext& p) {
  return front_vowel(p) || p == 'y' || p.is("{pal}");
}

bool voiceless_stop(const PhoneContext& p) { return p.is("{stop}") && p.is("{~voic}"); }

bool voiceless_fricative(const PhoneContext& p) { return p.is("{fric}") && p.is("{~voic}"); }

bool same_syllable(const PhoneContext& earlier) {
  return earlier.exists() && !phone().starts(Stream::syllable);
}

bool same_phone_next() {
  PhoneContext p = phone();
  PhoneContext n = p.next();
  return n.exists() && n.value() == p.value();
}

// Whether m is one of the phone's Ms marks right of phone_left, up to phone_right: a write over
// phone_left .. m then runs forwards inside the phone.
bool inside_phone(const SyncMark* m) {
  SyncMark* at = vars().phone_left;
  const SyncMark* end = vars().phone_right;
  if (m == nullptr || at == nullptr || at == m) return false;
  while (at != nullptr && is_defined(at, Stream::Ms) && at != end) {
    Link l = right_link(at, Stream::Ms);
    at = l.is_token() ? l.token()->right : l.mark();
    if (at == m) return true;
  }
  return false;
}

bool child_voice() { return vars().current_voice.get(Field::klatt_child) == 1; }
bool low_rate() { return vars().current_voice.get(Field::klatt_sr) == 8000; }
bool gender_one() { return vars().current_voice.get(Field::klatt_gender) == 1; }

bool bind_transition() {
  SyncMark* t = next_empty_mark(Stream::phone, vars().phone_right);
  // The last phone of the tessel has none: its step leads to the tessel's end.
  if (t == nullptr || t == vars().tessel_end.get() || !is_defined(t, Stream::Ms)) return false;
  vars().phone_time_mark = t;
  return true;
}

int write_transition(Stream s, int value) {
  if (!bind_transition()) return kFailed;
  return write(s, span(vars().phone_right, vars().phone_time_mark), value);
}

int write_phone(Stream s, int value) {
  return write(s, span(vars().phone_left, vars().phone_right), value);
}

int transition_ms() {
  if (!bind_transition()) return 0;
  std::int32_t d = duration(vars().phone_right, vars().phone_time_mark);
  return d > 0 ? d : 0;
}

void no_onsets() {
  vars().f1_onset = -1;
  vars().f2_onset = -1;
  vars().f3_onset = -1;
}

void alveolar_high_loci() {
  vars().f4_onset = low_rate() ? 3500 : 4000;
  vars().f5_onset = low_rate() ? 3700 : 4300;
}

}  // namespace korvan::consonant
