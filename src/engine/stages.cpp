/*
 * Keeps the single table of stage functions that the engine calls through, and connects the text
 * rules to the engine's variables. The table starts out filled with the library's functions,
 * callers may overwrite entries through the reference they get, and a reset rebuilds it whole.
 * Installing the settings is separate from the table: it passes on addresses of live variables, so
 * both sides work on the same storage.
 */
#include "engine/stages.h"

#include "dict/dict_file.h"
#include "dict/functwords.h"
#include "dict/user_dict.h"
#include "engine/engine_vars.h"
#include "engine/synthesis.h"
#include "rules/acoustics/acoustics.h"
#include "rules/prosody/prosody.h"
#include "rules/text/normaliser.h"
#include "rules/text/text_vars.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

// Adapts the two-slot call to the table's signature without arguments; the slot addresses are
// looked up at each call, not when the table is built.
int open_both_user_dicts() { return open_user_dicts(&vars().maindict_slot, &vars().rootdict_slot); }

// The library's entries.
constexpr Stages library_stages() {
  // Every entry starts as null through the member defaults, so a stage added to the struct but not
  // assigned here makes run_stage return 90.
  Stages s;
  s.load_dictionaries = dict_load_all;
  s.open_user_dicts = open_both_user_dicts;
  s.normalize_input = normalize_stage;
  s.make_word_tokens = make_word_tokens;
  s.reset_sentence = reset_sentence;
  s.letter_runs = letter_runs;
  s.pronounce_words = pronounce_words;
  s.cross_word_rules = cross_word_rules;
  s.assign_durations = assign_durations;
  s.consonant_durations = consonant_durations;
  s.acoustic_nuclei = acoustic_nuclei;
  s.nucleus_durations = nucleus_durations;
  s.phrase_intonation = phrase_intonation;
  s.phrase_intonation_all = phrase_intonation_all;
  s.consonant_targets_pass = consonant_targets_pass;
  s.nucleus_parameters = nucleus_parameters;
  s.voice_source_tracks = voice_source_tracks;
  s.default_tracks = default_tracks;
  s.speaker_scaling = speaker_scaling;
  s.formant_scaling = formant_scaling;
  s.parameter_limits = parameter_limits;
  s.reset_param_streams = reset_param_streams;
  s.estimate_word_durations = estimate_word_durations;
  s.set_synth_settings = set_synth_settings;
  s.run_synthesizer = run_synthesizer;
  s.synthesize_chunks = synthesize_chunks;
  return s;
}

// Because constinit demands compile-time initialisation, static constructors elsewhere can already
// use the table; library_stages must therefore stay constexpr.
constinit Stages the_stages = library_stages();

}  // namespace

Stages& stages() { return the_stages; }

// Assigns over the same object, so references obtained earlier from stages() stay valid and see
// the restored entries.
void reset_stages() { the_stages = library_stages(); }

void install_engine_settings() {
  install_word_callbacks();
  word_making_hooks() = {default_accents, reset_word_vars};
  EngineVars& e = engine_vars();
  // The braces null any pointer not set below.
  EngineSettings s{};
  s.streaming_flag = &vars().streaming_flag;
  s.speech_off = &e.speech_off;
  s.phoneme_output_on = &e.phoneme_output_on;
  s.synthesis_off = &e.synthesis_off;
  s.zero_pad = &e.zero_pad;
  s.echo_text_mode = &e.echo_text_mode;
  s.keep_synthesized = &e.keep_synthesized;
  s.output_file_number = &e.output_file_number;
  s.group_size_mode = &e.group_size_mode;
  s.phrase_count_init = &e.phrase_count_init;
  s.year_mode = &e.year_mode;
  s.default_voice = &e.default_voice;
  s.pause_scale = &e.pause_scale;
  s.sentence_voice = &e.sentence_voice;
  for (int i = 0; i < kVoicePresetCount; ++i) {
    s.voice_preset[i] = &e.voice_preset[i];
    s.voice_option[i] = &e.voice_option[i];
  }
  set_engine_settings(s);
}

}  // namespace korvan
