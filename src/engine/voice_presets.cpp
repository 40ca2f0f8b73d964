// The eight voices a text can choose: 1 the default male voice, 2 a female voice, 3 a child, 4 a
// deep male voice, 5 and 6 fast versions of 1 and 2, 7 and 8 two further variants.
#include <cmath>
#include <cstring>

#include "engine/engine_vars.h"
#include "engine/start_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using Klatt = TokenOf<Stream::klatt>;

void fill_default(Klatt& voice, int name) {
  std::memcpy(voice.record(), stream_descriptor(Stream::klatt).default_record,
              record_size(Stream::klatt));
  voice.set(Field::klatt_name, name);
}

void copy_voice(Klatt& to, const Klatt& from, int name) {
  std::memcpy(to.record(), from.record(), record_size(Stream::klatt));
  to.set(Field::klatt_name, name);
}

struct VoiceRow {
  int gain_fac;
  double hed_size;
  int gender, child, f0_base, f0_wind, breathi;
};

void apply(Klatt& v, const VoiceRow& r) {
  v.set(Field::klatt_gain_fac, r.gain_fac);
  v.set(Field::klatt_hed_size, r.hed_size);
  v.set(Field::klatt_gender, r.gender);
  v.set(Field::klatt_child, r.child);
  v.set(Field::klatt_f0_base, r.f0_base);
  v.set(Field::klatt_f0_wind, r.f0_wind);
  v.set(Field::klatt_breathi, r.breathi);
}

// Presets 5 and 6 speak at this fraction of the normal durations.
double fast_stretch() { return std::exp(-2.8) / std::exp(-2.0); }

constexpr int kVoiceOptions[kVoicePresetCount] = {0, 0, 0, 0, 0, 0, 3, 50};

}  // namespace

int voice_presets() {
  Procedure proc;
  if (!proc) return kFailed;
  Klatt* p = engine_vars().voice_preset;
  fill_default(p[0], 1);
  fill_default(p[1], 2);
  apply(p[1], {86, 5.0, 1, 0, 1950, 1000, 40});
  copy_voice(p[2], p[1], 3);
  apply(p[2], {60, 2.0, 1, 1, 1950, 1000, 0});
  fill_default(p[3], 4);
  apply(p[3], {100, 8.0, 0, 0, 624, 440, 0});
  copy_voice(p[4], p[0], 5);
  p[4].set(Field::klatt_stretch_fac, fast_stretch());
  copy_voice(p[5], p[1], 6);
  p[5].set(Field::klatt_stretch_fac, fast_stretch());
  fill_default(p[6], 7);
  apply(p[6], {100, 5.0, 1, 0, 980, 400, 40});
  fill_default(p[7], 8);
  apply(p[7], {80, 3.0, 0, 0, 624, 453, 0});
  for (int i = 0; i < kVoicePresetCount; ++i) engine_vars().voice_option[i] = kVoiceOptions[i];
  copy_voice(vars().current_voice, p[0], 1);
  return proc.done(kDone);
}

}  // namespace korvan
