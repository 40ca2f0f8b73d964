#include "engine/stages.h"

#include "dict/dict_file.h"
#include "dict/user_dict.h"
#include "engine/engine_vars.h"
#include "rules/text/normaliser.h"
#include "rules/text/text_vars.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

int open_both_user_dicts() { return open_user_dicts(&vars().maindict_slot, &vars().rootdict_slot); }

// The library's entries. The stages from word pronunciation on are not in the library yet:
// their entries stay empty.
constexpr Stages library_stages() {
  Stages s;
  s.load_dictionaries = dict_load_all;
  s.open_user_dicts = open_both_user_dicts;
  s.normalize_input = normalize_stage;
  s.make_word_tokens = make_word_tokens;
  s.reset_sentence = reset_sentence;
  s.letter_runs = letter_runs;
  return s;
}

constinit Stages the_stages = library_stages();

}  // namespace

Stages& stages() { return the_stages; }

void reset_stages() { the_stages = library_stages(); }

void install_engine_settings() {
  EngineVars& e = engine_vars();
  EngineSettings s{};
  s.streaming_flag = &e.streaming_flag;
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
