/*
 * Keeps one temporary directory per process, made on first use, and makes it the current
 * directory. Resetting and writing files both work with relative names, so enter_engine_dir must
 * come first; otherwise the clean-up would unlink files in whatever directory the process was
 * started from. A target then calls reset_engine_for_input before each input, writes any files the
 * engine is to find, and starts it.
 */
#include "engine_host.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dict/dict_file.h"
#include "dict/user_dict.h"
#include "engine/api_state.h"
#include "engine/engine_vars.h"
#include "engine/phoneme_output.h"
#include "engine/stages.h"
#include "korvan16.h"
#include "null_audio.h"
#include "platform/timers.h"
#include "rules/text/reading_vars.h"
#include "rules/text/text_vars.h"
#include "rules/words/pronounce_steps.h"
#include "sound/registry.h"
#include "synth/frame_driver.h"
#include "tessel/core/tessel.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/timer_table.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rule_vars.h"

namespace korvan::fuzz {
namespace {

constexpr const char* kDictionary = "korvan16.lxd";

struct EngineDir {
  std::string path;
};

EngineDir the_dir;

bool copy_file(const char* from, const char* to) {
  std::FILE* in = std::fopen(from, "rb");
  if (in == nullptr) return false;
  std::FILE* out = std::fopen(to, "wb");
  bool ok = out != nullptr;
  char buffer[8192];
  std::size_t n = 0;
  while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    ok = std::fwrite(buffer, 1, n, out) == n;
  }
  std::fclose(in);
  // Closing flushes the last buffered bytes and can fail, so its result counts. It stands before
  // ok so that the file is closed even after a failed write.
  if (out != nullptr) ok = std::fclose(out) == 0 && ok;
  return ok;
}

void make_dir() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; otherwise the directory would be made in the root.
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/korvan-fuzz.XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("korvan fuzz: mkdtemp");
    std::abort();
  }
  the_dir.path = pattern;
  if (!copy_file(KORVAN_DICTIONARY_FILE, (the_dir.path + "/" + kDictionary).c_str())) {
    std::fprintf(stderr, "korvan fuzz: cannot copy %s\n", KORVAN_DICTIONARY_FILE);
    std::abort();
  }
}

// Everything but the dictionary file goes: sound files, user dictionaries, traces.
void remove_made_files() {
  DIR* d = ::opendir(".");
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    // The dictionary is spared because make_dir copies it just once; a target that writes its own
    // version replaces it before starting the engine.
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 &&
        std::strcmp(e->d_name, kDictionary) != 0) {
      ::unlink(e->d_name);
    }
  }
  ::closedir(d);
}

}  // namespace

void enter_engine_dir() {
  if (the_dir.path.empty()) make_dir();
  if (::chdir(the_dir.path.c_str()) != 0) {
    std::perror("korvan fuzz: chdir");
    std::abort();
  }
  use_null_audio();
}

void reset_engine_for_input() {
  runklatt_reset();
  platform::kill_all_timers();
  timer_reset();
  // Draining runs the queued handlers, so it precedes the resets below, which then clear what
  // those handlers may have changed.
  korvan_dispatch_messages();  // drops what the last input left queued
  lfile_reset();
  reset_error_reporting();
  reset_api_state();
  reset_stages();
  reset_pronounce_steps();
  reset_phoneme_output();
  clear_abort();
  set_flush_flag(0);
  tessel_state().spine_mode = false;
  reset_machine_state();
  reset_rule_vars();
  reset_engine_vars();
  reset_engine_settings();
  reset_text_vars();
  reset_reading_vars();
  user_dicts_reset();
  dict_file_reset();
  reset_sound_registry();
  remove_made_files();
}

void write_file(const char* name, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) return;
  // An empty input skips the write but still leaves an empty file, as opening has created or
  // truncated it.
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

std::string host_text(const std::uint8_t* data, std::size_t size) {
  const void* nul = std::memchr(data, 0, size);
  // The bytes a, b, 0, c give "ab"; without a NUL all size bytes are taken, so data need not be
  // terminated.
  const std::size_t n = nul != nullptr
                            ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data)
                            : size;
  return std::string(reinterpret_cast<const char*>(data), n);
}

void drain_phonemes() {
  char buffer[1024];
  int count = 0;
  do {
    // Cleared before each read, so a call that leaves count untouched ends the loop instead of
    // repeating on the previous value.
    count = 0;
    KORVANREADPHONEMES(buffer, static_cast<int>(sizeof buffer) - 1, &count);
  } while (count > 0);
}

}  // namespace korvan::fuzz
