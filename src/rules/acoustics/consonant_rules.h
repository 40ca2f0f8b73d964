// The consonant rules of the acoustic targets, and what they share.
//
// consonant_targets_pass visits the consonants of a word; for each one consonant_acoustics runs
// the rule of its phone, which writes the phone's source and bandwidth tracks and leaves its
// formant loci in the target variables, and then formant_tracks turns the loci into F1 .. F5.
// Every rule works on the phone between phone_left and phone_right, with onset_transition_end
// and offset_transition_start bound and the ten targets at -1. A rule succeeds when all its
// writes do; what it wrote before a failed write stays. Single-threaded, like the rule run time.
#pragma once

#include "rules/acoustics/formant_targets.h"
#include "tessel/notation/rules.h"

namespace korvan {

// Dispatches on the phone right of phone_left; always succeeds.
int consonant_acoustics();
// AV, AF and AH 0 over the pause phone at phone_left .. phone_right; always succeeds.
int pause_sources_off();
// Grows the phone at phone_right by a release burst of dur ms with the given source amplitudes
// (0 leaves a parallel amplitude unwritten); burst_mark := the burst's left mark.
int insert_release_burst(int dur, int af, int a1f, int a2f, int a3f, int a4f, int a5f, int ab);
// Lays a plain 90 ms duration over the current phone (0, 90 and 0 ms on Ms); for a consonant
// that no duration rule times.
int consonant_duration_default();

int consonant_acoustics_p();
int consonant_acoustics_t();
int consonant_acoustics_k();
int consonant_acoustics_b();
int consonant_acoustics_d();
int consonant_acoustics_g();
int consonant_acoustics_F();
int consonant_acoustics_f();
int consonant_acoustics_v();
int consonant_acoustics_T();
int consonant_acoustics_D();
int consonant_acoustics_s();
int consonant_acoustics_z();
int consonant_acoustics_S();
int consonant_acoustics_Z();
int consonant_acoustics_n();
int consonant_acoustics_m();
int consonant_acoustics_G();
int consonant_acoustics_l();
int consonant_acoustics_r();
int consonant_acoustics_w();
int consonant_acoustics_y();

namespace consonant {

// The eight values of a release burst, in the order insert_release_burst takes them.
struct Burst {
  int dur, af, a1f, a2f, a3f, a4f, a5f, ab;
};
// A burst of nothing: the phone keeps its length (/p/ before /p/).
inline constexpr Burst kNoRelease = {1, 0, 0, 0, 0, 0, 0, 0};

int release(const Burst& b);
// The burst of the voice in force: a child's, one at 8000 Hz or of gender 1, any other.
const Burst& by_voice(const Burst& child, const Burst& low_or_gender_one, const Burst& other);
// No burst at all: burst_mark := phone_right.
void no_burst();
// AF and AB 0 over the closure, phone_left .. burst_mark.
int closure_silent();

// The results of a rule's writes: the rule goes on past a failed write, and fails at its end.
class Writes {
 public:
  Writes& operator<<(int result) {
    held_ = held_ && result == kDone;
    return *this;
  }
  bool held() const { return held_; }

 private:
  bool held_ = true;
};

// The phone being treated; its neighbours across the transition intervals.
inline PhoneContext phone() { return PhoneContext::current(); }

// Classes of the rule tables, by the phones' inherent features.
bool front_vowel(const PhoneContext& p);
bool tense_front(const PhoneContext& p);         // /i e/
bool front_y_or_palatal(const PhoneContext& p);  // front vowel, /y/ or palatal
bool voiceless_stop(const PhoneContext& p);
bool voiceless_fricative(const PhoneContext& p);
bool same_syllable(const PhoneContext& earlier);  // no syllable mark between it and the phone
bool same_phone_next();                           // a doubled consonant

// Whether m is one of the phone's Ms marks right of phone_left, up to phone_right: a write over
// phone_left .. m then runs forwards inside the phone.
bool inside_phone(const SyncMark* m);

// The voice in force.
bool child_voice();
bool low_rate();  // 8000 Hz
bool gender_one();

// The transition interval R..T after the phone: phone_time_mark := the far end of the empty
// step after phone_right. False (the write fails) for a phone without one.
bool bind_transition();
int write_transition(Stream s, int value);
// One token over the whole phone.
int write_phone(Stream s, int value);
// The ms of the transition interval; 0 without one.
int transition_ms();

// The formant loci are set with f1 .. f5 (formant_targets.h).
void no_onsets();  // F1, F2 and F3 onsets -1: the nasal before carries the transition

// F4 and F5 onsets of the alveolar stops, lower at 8000 Hz.
void alveolar_high_loci();

// AV over the first 30 ms of the transition interval and 0 from its 40 ms point, AH over all
// of it: the release of a voiced stop into a pause.
int post_pause_sources(int av, int ah);
// The closure voicing of /b d g/ (with AV 0 over the burst) and, for the flap, without it.
int voice_bar(bool silent_burst);
// Whether the context rules the voice bar out: a fricative or voiceless stop before, a
// fricative after.
bool voice_bar_excluded();
// The phone's first and last Ms tokens become 0 ms: its onset and offset are instants.
int zero_edge_tokens();
// The voicing of /v/ and /z/: in a short phone one AV point of `value` halfway through it; in
// a longer one a point 40 ms in after a sonorant (or, with after_nasal, a nasal), voicing off
// from there before a pause, and a point 40 ms before the end before a sonorant.
int voicing_targets(int value, bool after_nasal);

// The stretch phone_left .. onset_transition_end becomes one Ms token of 1 ms.
int short_onset();

}  // namespace consonant
}  // namespace korvan
