/*
 * Tells the groups apart by the start of the command word and turns the number or 0/1 behind it
 * into an engine setting, a rule variable or a field of the current voice. The "e" and "v"
 * handlers try their commands in turn and report whether one matched; if none did, nothing has
 * been stored and the caller learns that the word was not taken. After a taken word the whole
 * current voice is copied to the sentence voice, so the two agree again.
 */
#include "rules/text/command_groups.h"

#include <cmath>
#include <cstring>

#include "rules/text/spelling.h"
#include "rules/text/text_vars.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using Klatt = TokenOf<Stream::klatt>;

Klatt& voice() { return vars().current_voice; }
void set_voice(Field f, double value) { voice().set(f, value); }

// Position 0 holds the group letter, so matching starts at 1: for "vs50" the rest is "s" and the
// number is read from position 2. A letter among the digits, or no digit at all, makes the match
// fail.
bool with_number(const CommandWord& w, const LetterString& rest, int& n) {
  return w.starts(1, rest) && w.number(1 + rest.size, n);
}
bool with_flag(const CommandWord& w, const LetterString& rest, int& bit) {
  return w.starts(1, rest) && w.flag(1 + rest.size, bit);
}

// "eq": how much speech is held back before it is played.
void queue_command(int n) {
  const EngineSettings& s = engine_settings();
  if (n == 100) {
    put(s.streaming_flag, 0);
    vars().whole_sentence_group = 1;
  } else if (n == 99) {
    put(s.streaming_flag, 1);
    vars().whole_sentence_group = 1;
  } else if (n == 0) {
    // Zero leaves the streaming flag and the whole-sentence switch as earlier commands set them.
    put(s.zero_pad, 1);
  } else {
    put(s.streaming_flag, 1);
    vars().whole_sentence_group = 0;
  }
  // Both sizes grow from 2 with n, and the fraction is cut off: 50 gives 6 and 6, while 98 gives
  // 10 and 9.
  put(s.group_size_mode, clamp_to_field(8.0 * n / 98 + 2));
  put(s.phrase_count_init, clamp_to_field(8.0 * n / 99 + 2));
}

// "ef3" puts 3 in both the rule-side counter and the engine's file number, and turns streaming off
// in favour of whole sentences, as "eq100" does.
void file_command(int n) {
  const EngineSettings& s = engine_settings();
  text_vars().sound_file_counter = n;
  vars().whole_sentence_group = 1;
  put(s.streaming_flag, 0);
  put(s.output_file_number, n);
}

bool e_group(const CommandWord& w) {
  const EngineSettings& s = engine_settings();
  int n = 0;
  if (with_number(w, "p", n)) return put(s.pause_scale, clamp_to_field(5.0 * n)), true;
  if (with_number(w, "q", n)) return queue_command(n), true;
  if (with_number(w, "f", n)) return file_command(n), true;
  if (with_flag(w, "spr", n)) return put(s.phoneme_output_on, n), true;
  // The setting is the inverse of the command's bit: "esp1" stores 0, "esp0" stores 1.
  if (with_flag(w, "sp", n)) return put(s.speech_off, 1 - n), true;
  if (with_flag(w, "sr", n)) return set_voice(Field::klatt_sr, n == 1 ? 11025 : 8000), true;
  return false;
}

// A child's voice is a small head of a female speaker.
void child_rule() {
  // Needs both fields, so it runs after either one changes and the order of "vg1" and "vh25" does
  // not matter; 25 is stored as 2.5, which is below 3.
  const bool child =
      voice().get_real(Field::klatt_hed_size) < 3 && voice().get(Field::klatt_gender) == 1;
  set_voice(Field::klatt_child, child ? 1 : 0);
}

// "v3": voice preset 3, at the sample rate already chosen. The digits 0 and 9 name no preset and
// are spelled.
bool preset_command(SyncMark* start, const CommandWord& w, Mark& end) {
  const InpChar c = w.at(1);
  if (w.size != 2 || c < InpChar::digit0 || c > InpChar::digit9) return false;
  const int d = static_cast<int>(c) - static_cast<int>(InpChar::digit0);
  const EngineSettings& s = engine_settings();
  put(s.default_voice, d);
  if (d < 1 || d > kVoiceCount) {
    spell_token(start, end);
    return true;
  }
  // The copy below overwrites the entire voice record, sample rate included, so the rate is saved
  // first and put back afterwards.
  const int sr = voice().get(Field::klatt_sr);
  std::memcpy(voice().record(), s.voice_preset[d - 1]->data, record_size(Stream::klatt));
  set_voice(Field::klatt_sr, sr);
  vars().di_value = get(s.voice_option[d - 1]);
  return true;
}

// "vs50" is the normal rate; every 2 steps above (below) it shorten (lengthen) speech by 4 %.
double stretch_for(int n) {
  // Truncation pairs the numbers: 51 acts as 50 (factor 1) and 49 as 48 (m = 49, factor exp(0.04),
  // about 1.04). 0 gives m = 25 and a factor of about 2.72.
  const int m = static_cast<int>((n - 50) / 2.0 + 50);
  return std::exp(-2.0 * m / 50) / std::exp(-2.0);
}

bool v_group(SyncMark* start, const CommandWord& w, Mark& end) {
  int n = 0;
  if (preset_command(start, w, end)) return true;
  if (with_flag(w, "g", n)) return set_voice(Field::klatt_gender, n), child_rule(), true;
  if (with_number(w, "h", n)) return set_voice(Field::klatt_hed_size, n * 0.1), child_rule(), true;
  if (with_number(w, "b", n)) {
    // 5 gives 171.67, stored as 171.
    return set_voice(Field::klatt_f0_base, clamp_to_field(n * 194.0 / 6 + 10)), true;
  }
  if (with_number(w, "f", n)) {
    // 5 gives 133.33, stored as 133.
    return set_voice(Field::klatt_f0_wind, clamp_to_field(n * 280.0 / 21 + 200.0 / 3)), true;
  }
  if (with_number(w, "r", n)) return vars().di_value = clamp_to_field(n * 0.4), true;
  if (with_number(w, "y", n)) return set_voice(Field::klatt_breathi, n), true;
  if (with_number(w, "v", n)) return set_voice(Field::klatt_gain_fac, n), true;
  if (with_number(w, "s", n)) return set_voice(Field::klatt_stretch_fac, stretch_for(n)), true;
  return false;
}

// Every "dbg" word is taken, even one that sets nothing.
void dbg_group(const CommandWord& w) {
  const EngineSettings& s = engine_settings();
  RuleVars& v = vars();
  int n = 0;
  // Unlike the flags below, this one looks only at the character at 6 and ignores what follows it.
  if (w.starts(3, "nsp") && w.size > 6 &&
      (w.at(6) == InpChar::digit0 || w.at(6) == InpChar::digit1)) {
    return put(s.synthesis_off, w.at(6) == InpChar::digit1 ? 1 : 0);
  }
  if (w.starts(3, "ww") && w.flag(5, n)) return put(s.streaming_flag, n);
  if (w.starts(3, "nc") && w.flag(5, n)) return void(v.whole_sentence_group = n);
  if (w.starts(3, "del") && w.number(6, n)) return put(s.group_size_mode, n);
  if (w.starts(3, "durch") && w.number(8, n)) return void(v.fixed_duration_2 = n);
  if (w.starts(3, "dur") && w.number(6, n)) return void(v.fixed_duration = n);
  if (w.starts(3, "inp") && w.flag(6, n)) return put(s.echo_text_mode, n);
  if (w.starts(3, "ns") && w.flag(5, n)) return put(s.keep_synthesized, n);
}

void keep_voice_for_sentence() {
  std::memcpy(engine_settings().sentence_voice->data, voice().record(), record_size(Stream::klatt));
}

}  // namespace

bool engine_command(SyncMark* start, const CommandWord& w, Mark& end) {
  bool taken = false;
  if (w.starts(0, "e")) {
    taken = e_group(w);
  } else if (w.starts(0, "v")) {
    taken = v_group(start, w, end);
  } else if (w.starts(0, "dbg")) {
    dbg_group(w);
    taken = true;
  }
  // Runs for "e" and "dbg" words too, although these may leave the voice unchanged.
  if (taken) keep_voice_for_sentence();
  return taken;
}

}  // namespace korvan
