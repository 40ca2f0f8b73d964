// The global rule variables: one table, shared by every rule folder and the dictionary
// procedures, reached as vars().name.
//
// Every member registers itself in the machine's global table when the table is made, so
// deleting or merging a sync mark redirects the marks held here, and the machine's reset clears
// them all. Flags are 0 or 1; Hz, ms and tenths of a hertz are as the member says. A rule that
// needs a new global variable adds one line here.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

struct RuleVars {
  // The ends of the tessel; global pointer variables 1 and 2.
  GlobalMark tessel_start, tessel_end;

  // Where the work is: the current utterance, phrase, word group, word, root and phone.
  GlobalMark utterance_start, input_start, chunk_right, text_scan_mark;
  GlobalMark phrase_left, phrase_right, group_left, group_right, word_cursor;
  GlobalMark words_right;  // the end of the words pronounced with a group: one word beyond it
  GlobalMark word_left, word_right, nuclear_word_left, root_left, root_right;
  GlobalMark nucleus_left, nucleus_right;
  GlobalMark word_inner_mark;  // just right of word_right, where the tracks of a word end
  GlobalMark phone_left, phone_right, phone_mid, phone_iter;
  GlobalMark phone_time_mark;  // one empty step after the phone: the end of its transition
  GlobalMark onset_transition_end, offset_transition_start;  // inside the phone's Ms tokens
  GlobalMark burst_mark;                                     // left mark of a release burst

  // Intonation marks.
  GlobalMark decline_mark, intonation_group_right, intonation_end, last_target_right;
  GlobalMark pending_initial_mark, accent_onset_mark, accent_nucleus_mark, accent_offset_mark;
  GlobalMark nuclear_nucleus_mark, nuclear_syllable_mark, nuclear_syllable_end, phrase_tone_mark;

  // Reading and normalising the input.
  Int read_next_chunk, new_words, sentence_counter, sentence_complete, input_read_flag;
  Int input_exhausted, phonemes_pending;
  Int spell_mode, phonetic_alphabet_mode, letters_digits_mode, math_mode, currency_mode;
  Int slash_pending, after_slash_word, ellipsis_at_end;
  Int content_word_seen, accent_given, di_value;
  Int maindict_slot, rootdict_slot;  // user dictionaries
  Int fixed_duration, fixed_duration_2;

  // The other letter rule sets a word may be read by; 0 at start and after a restart.
  Int romanized_names_mode, simple_letters_mode, slavic_names_mode, spanish_names_mode;

  // One word on its way to phones.
  Int word_found, word_has_phones, lookup_rest, root_count, prefix_count, syllable_count;
  Int compound_split, suffix_found, except_stress_found, dict_stress_found, funct_mark_word;
  Int context_class;  // 0..3, left by the context classifiers; never reset between calls
  Int suffix_e_repair, suffix_undouble_repair, suffix_y_repair;  // stem repairs of a suffix cut

  // Durations (ms): the phone being timed and the user's adjustment.
  Float segment_duration;
  Int dur_adjust_amount, dur_adjust_mode, dur_adjust_percent;
  Int h_aspiration_flag;  // 1 once an aspiration interval is laid; -1 at start
  Int hiatus_flag;        // 1 when the last acoustic nucleus ran straight into a vowel

  // Nucleus durations: the target of the acoustic nucleus being fitted (ms) and its cap, the
  // factors for its onset, inner transitions and coda (-1.0 none) and the middle durations of
  // r, l, w and y inside the nucleus (ms, -1 built in).
  Float nucleus_duration, onset_factor, nucleus_factor, coda_factor;
  Int nucleus_duration_limit;  // 500 at start
  Int r_join_duration, l_join_duration, w_join_duration, y_join_duration;
  GlobalMark acoustic_nucleus_left, acoustic_nucleus_right;

  // Pitch register (tenths of a hertz) and declination.
  Float f0_baseline, f0_range, f0_reference, f0_fall_limit, decline_count;
  Float stressed_word_weight, unstressed_word_weight, postnuclear_compression;
  Float range_decline_fast, baseline_decline_fast, range_decline_slow, baseline_decline_slow;
  Int variation_step, phrase_wind_size, phrase_base_level, nuclear_word_number;
  Int postnuclear_mode, headless_group, initial_target_pending, intonation_option;
  Int whole_sentence_group;
  Int streaming_flag;       // 1: synthesize word by word, 0: a sentence at a time
  Float phrase_tone_level;  // height of the last phrase-tone target, in units of the range
  Int phrase_tone_pending;

  // Formant targets of the phone (Hz, -1 = not set).
  Int f1_onset, f1_offset, f2_onset, f2_offset, f3_onset, f3_offset;
  Int f4_onset, f4_offset, f5_onset, f5_offset;

  // Token templates and scratch copies.
  TokenOf<Stream::klatt> current_voice;
  TokenOf<Stream::word> word_template, head_word_token, nuclear_word_token;
  TokenOf<Stream::inton_phr> phrase_template;
  TokenOf<Stream::F0> f0_target_token;
  TokenOf<Stream::phone> phone_token;
  TokenOf<Stream::inp> letter_token;

  RuleVars();
};

// The one table. Made on first use; tests start afresh with reset_rule_vars.
RuleVars& vars();
void reset_rule_vars();

}  // namespace korvan
