// The procedures of the intonation stage, and the questions about the tessel they share.
//
// phrase_intonation (prosody.h) runs them group by group: the register of the phrase and its
// declination, the nuclear word and the pitch accents before it, the nuclear accent, the phrase
// and boundary tones, and the filling targets over unaccented words. Heights are in units of the
// phrase's pitch range above its baseline; time proportions are of the span a target is anchored
// in. Every procedure is a rule procedure (kDone or kFailed); callers ignore the failures, so a
// procedure that fails leaves the targets it has already placed. Single-threaded.
#pragma once

#include "tessel/core/tessel.h"
#include "tessel/machine/variables.h"
#include "tessel/notation/walk.h"

namespace korvan {

// The register of a phrase and its declination.
int phrase_setup();
int set_phrase_range();
int set_phrase_baseline();
int apply_wind_size();
int apply_base_level();
// Declines the register over t weighted phones; t is 0 afterwards.
int decline_pitch(double& t);
int word_reference_levels();

// One F0 target at proportion q of the span anchored at `at`, p ranges above the baseline; the
// declined form takes the register stored with the target before `at`.
int insert_f0_target(SyncMark* at, double q, double p);
int insert_declined_target(SyncMark* at, double q, double p);

// The current word (right of word_left), the phrase (right of phrase_left), the nuclear word.
TokenAt current_word();
TokenAt current_phrase();
TokenAt nuclear_word();

// The nuclear word, the phrase-initial targets and the pitch accents.
int find_nuclear_word();
int initial_f0_target();
int delayed_initial_target();
int prenuclear_word();
int place_prenuclear_accent();
int place_postnuclear_accent();
int accent_onset_target();
int accent_nucleus_target();
int accent_trailing_target();
int unaccented_head_target();
int next_accent_level(SyncMark* a, PointerVar& next, double& h);
int word_time_span(SyncMark* from, SyncMark* mid, SyncMark* to, double& a, double& b);
// A focused current word (or w) before the nuclear word: its targets come later (earlier in a
// question).
bool focus_shift_applies(const TokenAt& w = current_word());
double focus_time_shift(double q, const TokenAt& w = current_word());
// The onset anchor o, moved back over a consonant before a glide ("sweet": from the w to the s).
SyncMark* extend_onset(SyncMark* o);
// The height of an onset or trailing target (nucleus: true for a nucleus target) once the
// phrase's nucleus is past: it rides on the phrase-tone level.
double postnuclear_height(double p, bool nucleus);

// The nuclear accent, the phrase tone, the postnuclear groups and the boundary tones.
int nuclear_accent();
int find_nuclear_syllable();
int nuclear_focus_span();
int nuclear_accent_targets();
int phrase_tone_target();
int postnuclear_words();
int boundary_tone_targets();
int phrase_final_targets();

// ---- Shared questions.

// Whether a and b lie in one gap of s (only empty marks of s between them).
bool same_gap(Stream s, SyncMark* a, SyncMark* b);
// Whether a lies strictly left of b (false when either is unbound).
bool lies_before(SyncMark* a, SyncMark* b);
// The first token of s lying wholly between a and b, or none.
TokenAt token_inside(Stream s, SyncMark* a, SyncMark* b);
// The number of tokens of s lying wholly between a and b, counted up to `limit`.
int count_between(Stream s, SyncMark* a, SyncMark* b, int limit = 1000);
// The syllable mark in the phone-stream gap before m (a syllable starts at the phone right of
// m), or null; the transition interval before a phone lies between the two.
SyncMark* syllable_mark_before(SyncMark* m);
// The left mark of the first syllable of value `value` between a and b; null when none.
SyncMark* syllable_start(int value, SyncMark* a, SyncMark* b);
// The milliseconds from a to b on the time stream; kNoDuration (duration.h), with no error,
// when an end is unbound or has no time yet.
int span_ms(SyncMark* a, SyncMark* b);
// The phrase's last word mark: the nearest one at or left of phrase_right.
SyncMark* phrase_last_word_mark();
// The group being placed (up to intonation_group_right) ends the phrase.
bool group_ends_phrase();
// An anchor at the tessel's first mark moves to the start of the first nucleus.
SyncMark* anchored(SyncMark* m);
// (name - baseline) / range of an F0 token; 0 for a token of no range.
double relative_height(const TokenAt& f0);
// Whether an F0 target lies inside the word w.
bool word_holds_f0(const TokenAt& w);
// The weight of a phone of word w in the declination count.
double phone_weight(const TokenAt& w);

// Field values of a token, as named values.
int accent_of(const TokenAt& w);
bool is_question_phrase();
int break_index();
// A target of the accent rules: the anchor moved off the tessel's first mark.
int accent_target(SyncMark* at, double q, double p);

}  // namespace korvan
