#include "rules/text/text_vars.h"

#include <memory>

namespace korvan {
namespace {

// The cells the settings point to before the engine installs its own.
struct SpareCells {
  IntVar ints[13 + kVoiceCount];
  TokenVar sentence_voice{Stream::klatt};
  TokenVar presets[kVoiceCount] = {TokenVar{Stream::klatt}, TokenVar{Stream::klatt},
                                   TokenVar{Stream::klatt}, TokenVar{Stream::klatt},
                                   TokenVar{Stream::klatt}, TokenVar{Stream::klatt},
                                   TokenVar{Stream::klatt}, TokenVar{Stream::klatt}};
};

EngineSettings spare_settings(SpareCells& c) {
  EngineSettings s{};
  IntVar** plain[] = {&s.streaming_flag,    &s.speech_off,         &s.phoneme_output_on,
                      &s.synthesis_off,     &s.zero_pad,           &s.echo_text_mode,
                      &s.keep_synthesized,  &s.output_file_number, &s.group_size_mode,
                      &s.phrase_count_init, &s.year_mode,          &s.default_voice,
                      &s.pause_scale};
  int i = 0;
  for (IntVar** p : plain) *p = &c.ints[i++];
  for (int v = 0; v < kVoiceCount; ++v) {
    s.voice_option[v] = &c.ints[i++];
    s.voice_preset[v] = &c.presets[v];
  }
  s.sentence_voice = &c.sentence_voice;
  return s;
}

struct TextVarsOwner {
  VarTableOwner<TextVars> table;
  std::unique_ptr<SpareCells> spares;
  EngineSettings settings{};
};

TextVarsOwner the_owner;  // constant-initialised: empty until first use

TextVarsOwner& owner() {
  if (!the_owner.spares) {
    the_owner.spares = std::make_unique<SpareCells>();
    the_owner.settings = spare_settings(*the_owner.spares);
  }
  return the_owner;
}

template <class T>
void keep_or_take(T*& cell, T* given) {
  if (given != nullptr) cell = given;
}

}  // namespace

TextVars& text_vars() { return owner().table.get(); }

void reset_text_vars() { owner().table.reset(); }

const EngineSettings& engine_settings() { return owner().settings; }

void set_engine_settings(const EngineSettings& s) {
  EngineSettings& to = owner().settings;
  IntVar* EngineSettings::*const plain[] = {
      &EngineSettings::streaming_flag,    &EngineSettings::speech_off,
      &EngineSettings::phoneme_output_on, &EngineSettings::synthesis_off,
      &EngineSettings::zero_pad,          &EngineSettings::echo_text_mode,
      &EngineSettings::keep_synthesized,  &EngineSettings::output_file_number,
      &EngineSettings::group_size_mode,   &EngineSettings::phrase_count_init,
      &EngineSettings::year_mode,         &EngineSettings::default_voice,
      &EngineSettings::pause_scale};
  for (IntVar* EngineSettings::*p : plain) keep_or_take(to.*p, s.*p);
  keep_or_take(to.sentence_voice, s.sentence_voice);
  for (int v = 0; v < kVoiceCount; ++v) {
    keep_or_take(to.voice_preset[v], s.voice_preset[v]);
    keep_or_take(to.voice_option[v], s.voice_option[v]);
  }
}

void reset_engine_settings() {
  TextVarsOwner& o = owner();
  o.spares = std::make_unique<SpareCells>();
  o.settings = spare_settings(*o.spares);
}

}  // namespace korvan
