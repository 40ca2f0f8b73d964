// The stages the engine runs but does not own: the normaliser and dictionaries below it, and the
// word, timing, intonation, acoustic and synthesis stages of the sentence pipeline. The engine
// calls each one through this table, in the pipeline's order.
//
// An entry that is null does nothing and fails; since the pipeline ignores the results of its
// stages, the sentence goes on without it. Tests replace entries to watch the order. One table,
// owned by stages.cpp; reset_stages puts back the library's own entries.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"

namespace korvan {

struct Stages {
  // Start-up: the compiled dictionary file korvan16.lxd of the current directory (1, or 0 after
  // a report), and the user dictionaries maindict.txt and rootdict.txt into their slots.
  int (*load_dictionaries)() = nullptr;
  int (*open_user_dicts)() = nullptr;

  // Text normalisation.
  int (*normalize_input)(SyncMark* from, SyncMark* to) = nullptr;
  int (*make_word_tokens)(SyncMark* from, SyncMark* to) = nullptr;
  int (*reset_sentence)() = nullptr;
  int (*letter_runs)(SyncMark* from, SyncMark* to) = nullptr;

  // Per word group.
  int (*pronounce_words)() = nullptr;
  int (*cross_word_rules)() = nullptr;
  int (*assign_durations)() = nullptr;
  int (*consonant_durations)() = nullptr;
  int (*acoustic_nuclei)(SyncMark* from, SyncMark* to, int* hiatus) = nullptr;
  int (*nucleus_durations)() = nullptr;
  int (*phrase_intonation)() = nullptr;
  int (*phrase_intonation_all)() = nullptr;

  // Per word.
  int (*consonant_targets_pass)(SyncMark* from, SyncMark* to) = nullptr;
  int (*nucleus_parameters)(SyncMark* from, SyncMark* to) = nullptr;
  int (*voice_source_tracks)() = nullptr;
  int (*default_tracks)() = nullptr;
  int (*speaker_scaling)() = nullptr;
  int (*formant_scaling)() = nullptr;
  int (*parameter_limits)() = nullptr;
  int (*reset_param_streams)() = nullptr;
  // Milliseconds of speech the words from..to will take.
  int (*estimate_word_durations)(double* total, SyncMark* from, SyncMark* to) = nullptr;

  // Synthesis: settings from a voice record, rendering a range (deleting it when streaming), and
  // a whole sentence in batch mode.
  int (*set_synth_settings)(const std::uint8_t* klatt_record) = nullptr;
  int (*run_synthesizer)(int file, SyncMark* from, SyncMark* to, double total,
                         double so_far) = nullptr;
  int (*synthesize_chunks)(int file, double so_far) = nullptr;
};

Stages& stages();
void reset_stages();

// Hands the text rules the engine's switches, voices and presets, which the inline commands
// change, and the dictionary procedures the word and text rules they call back into (after
// engine_vars() is made; again whenever it is made afresh).
void install_engine_settings();

// Runs a stage; kFailed (90) for one that is not there.
template <class Fn, class... Args>
int run_stage(Fn* fn, Args... args) {
  return fn != nullptr ? fn(args...) : 90;
}

// The start-up stages; a missing one loads nothing.
inline int load_dictionaries() {
  return stages().load_dictionaries != nullptr ? stages().load_dictionaries() : 1;
}
inline int open_user_dicts() { return run_stage(stages().open_user_dicts); }

}  // namespace korvan
