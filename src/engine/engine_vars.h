// The engine's own rule variables: the marks and switches of the sentence driver, the sentence
// pipeline and the synthesis hand-over, and the voices the start procedure builds.
//
// They register in the machine's global table like the members of vars(), so a deleted or merged
// sync mark is replaced in them and the restart's variable reset clears them. One table, made on
// first use; tests start afresh with reset_engine_vars.
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

inline constexpr int kVoicePresetCount = 8;

struct EngineVars {
  // Reading the host's text (see read_input.cpp).
  GlobalMark read_chunk_start;      // before the first character of the chunk last stored
  GlobalMark read_chunk_end;        // input_start as it stood after the last character stored
  GlobalMark normalize_start;       // the driver's copy of chunk_right before each normalisation
  TokenOf<Stream::inp> input_char;  // the character just read or pushed back
  Int char_pushed_back, end_reads, blank_run_read, letter_runs_off;

  // The sentence pipeline.
  GlobalMark phrase_seen;  // the last phrase mark at or before the current group
  GlobalMark synthesized_to, synth_range_right;
  GlobalMark ms_delete_end;                   // how far a streaming cut may remove the time stream
  GlobalMark phonemes_phrase, phonemes_word;  // how far the transcription of the sentence got
  Float synthesized_ms, synth_duration, synth_start;

  // Switches of the pipeline, set at start and by the inline commands.
  Int speech_off, phoneme_output_on, synthesis_off, zero_pad, echo_text_mode;
  Int keep_synthesized, output_file_number, group_size_mode, phrase_count_init;
  Int year_mode, default_voice, pause_scale, cut_reached_start;

  // What the synthesizer is given (filled from a voice before every render).
  Int synth_sample_rate, synth_frame_ms, synth_formants, synth_gain;
  Float synth_gain_go, synth_gain_gh, synth_gain_gf, synth_gain_gv;
  Float synth_df1, synth_btz, synth_b3f, synth_b4f;

  // Voices: the one every sentence starts with, and the presets the voice commands choose.
  TokenOf<Stream::klatt> sentence_voice;
  TokenOf<Stream::klatt> voice_preset[kVoicePresetCount];
  Int voice_option[kVoicePresetCount];
};

EngineVars& engine_vars();
void reset_engine_vars();

}  // namespace korvan
