#include "engine/synth_link.h"

#include "engine/engine_vars.h"
#include "synth/frame_driver.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

IntVar int_cell(int v) {
  IntVar c;
  c.value = static_cast<std::int16_t>(v);
  return c;
}

}  // namespace

int announce_to_synthesizer() {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  // The frame parameters the voice fixes for the whole range: df1, btz, b3f and b4f.
  IntVar df1 = int_cell(12), btz = int_cell(35), b3f = int_cell(47), b4f = int_cell(48);
  IntVar end = int_cell(0);
  return runklatt_builtin(
      &e.output_file_number, &v.tessel_start, &v.tessel_start, &e.synth_duration, &e.synth_start,
      &e.synth_sample_rate, &e.synth_frame_ms, &e.synth_formants, &e.synth_gain_go,
      &e.synth_gain_gh, &e.synth_gain_gf, &e.synth_gain_gv,
      {&df1, &e.synth_df1, &btz, &e.synth_btz, &b3f, &e.synth_b3f, &b4f, &e.synth_b4f, &end});
}

}  // namespace korvan
