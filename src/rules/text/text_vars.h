// The rule variables of text normalisation that the global table in rule_vars.h does not hold,
// and the engine's settings that inline commands change.
//
// The engine owns its switches, the pause unit, the year reading, the sentence voice and the
// voice presets; text rules reach them through engine_settings(), whose pointers the engine
// installs at start-up (set_engine_settings). Until it does, each points to a spare cell of this
// folder, so the rules run the same in tests and nobody reads what they set.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

inline constexpr int kVoiceCount = 8;

struct TextVars {
  Int pause_length;        // pause of a phrase end or pause command: units, then ms
  Int sound_file_counter;  // set by the sound-file command
};

TextVars& text_vars();
void reset_text_vars();

struct EngineSettings {
  IntVar* streaming_flag;
  IntVar* speech_off;
  IntVar* phoneme_output_on;
  IntVar* synthesis_off;
  IntVar* zero_pad;
  IntVar* echo_text_mode;
  IntVar* keep_synthesized;
  IntVar* output_file_number;
  IntVar* group_size_mode;
  IntVar* phrase_count_init;
  IntVar* year_mode;
  IntVar* default_voice;
  IntVar* pause_scale;  // ms per pause unit
  TokenVar* sentence_voice;
  TokenVar* voice_preset[kVoiceCount];
  IntVar* voice_option[kVoiceCount];
};

// The settings in force; every pointer is valid.
const EngineSettings& engine_settings();
// Installs the engine's cells; a null pointer keeps the spare cell.
void set_engine_settings(const EngineSettings& s);
// Back to the spare cells (all 0, the voices empty), for tests.
void reset_engine_settings();

inline int get(const IntVar* v) { return v->value; }
inline void put(IntVar* v, int value) { v->value = static_cast<std::int16_t>(value); }

}  // namespace korvan
