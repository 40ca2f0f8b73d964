#include "engine/start_rules.h"

#include <cstring>

#include "engine/engine_vars.h"
#include "engine/host_setup.h"
#include "engine/sentence_driver.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "tessel/core/access.h"
#include "tessel/io/logical_file.h"
#include "tessel/notation/rules.h"

namespace korvan {

int start_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  EngineVars& e = engine_vars();
  vars().streaming_flag = 1;
  open_host_channels();
  std::memcpy(vars().current_voice.record(), stream_descriptor(Stream::klatt).default_record,
              record_size(Stream::klatt));
  vars().current_voice.set(Field::klatt_name, 1);
  std::memcpy(e.sentence_voice.record(), vars().current_voice.record(), record_size(Stream::klatt));
  init_sentence();
  voice_presets();
  open_user_dicts();
  if (e.default_voice == 0) e.default_voice = 2;
  e.pause_scale = 50;
  vars().text_scan_mark = vars().utterance_start;
  return proc.done(kDone);
}

int open_host_channels() {
  Procedure proc;
  if (!proc) return kFailed;
  if (setup_host_link() != 0) return proc.done(kFailed);
  // inp becomes the only nonseq stream; inton_phr keeps its order from here on.
  const int only_inp[] = {index_of(Stream::inp)};
  select_streams(only_inp, 1);
  // An lfile already open in its direction stays as it is, so a restart keeps the host's text.
  lfile_open("wordsin", FileMode::read);
  lfile_open("sprout", FileMode::write);
  return proc.done(kDone);
}

int init_sentence() {
  Procedure proc;
  if (!proc) return kFailed;
  EngineVars& e = engine_vars();
  RuleVars& v = vars();
  e.year_mode = 1;
  e.group_size_mode = 2;
  e.phrase_count_init = 4;
  v.di_value = 0;
  v.utterance_start = v.tessel_start;
  v.text_scan_mark = v.tessel_start;
  SyncMark* start = mark_before(Stream::inp, v.tessel_end);
  if (start == nullptr) return proc.done(kFailed);
  v.input_start = start;
  project_everywhere(start);
  v.group_right = v.tessel_start;
  v.phonemes_pending = 0;
  v.whole_sentence_group = 0;
  e.read_chunk_start = v.tessel_start;
  e.cut_reached_start = 0;
  // The driver prepares each later sentence itself; the first one of an utterance would
  // otherwise start with the normaliser's marks (how far it got, where the phrase begins)
  // unbound, and nothing of it would be read.
  v.chunk_right = v.tessel_start;
  run_stage(stages().reset_sentence);
  return proc.done(kDone);
}

int end_rules() {
  Procedure proc;
  if (!proc) return kFailed;
  close_host_channels();
  return proc.done(kDone);
}

int close_host_channels() {
  Procedure proc;
  if (!proc) return kFailed;
  free_host_link();
  return proc.done(kDone);
}

int process_sentences() {
  Procedure proc;
  if (!proc) return kFailed;
  sentence_driver(0);
  return proc.done(kDone);
}

int process_remaining() {
  Procedure proc;
  if (!proc) return kFailed;
  sentence_driver(1);
  return proc.done(kDone);
}

int process_one_sentence() { return kDone; }

int input_char_count(int* /*count*/) { return kDone; }

}  // namespace korvan
