/*
 * Runs one engine per test process in a scratch folder and gathers what each call leaves there.
 * The global environment enters the folder, has a forked child speak kPlain, and only then starts
 * the engine of the tests, so the child inherits none that is running. speak() makes one call,
 * then drains the phonemes and removes the sound files, so the next result does not mix with this
 * one. Sound files are looked for in the current directory, so a test that changes it must change
 * back before calling speak().
 */
#include "robust_engine.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "korvan16.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__; if both
// hold, the repeated definition is identical and therefore allowed.
#define KORVAN_ROBUST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVAN_ROBUST_ASAN 1
#endif
#ifdef KORVAN_ROBUST_ASAN
// The sanitizer's own count: its allocator does not keep malloc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace korvan::robust {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path dir;
  fs::path previous;
  Speech fresh;
};

Scratch the_scratch;

// tessel<n>.wav by n.
std::vector<std::pair<int, fs::path>> sound_files() {
  std::vector<std::pair<int, fs::path>> files;
  for (const fs::directory_entry& e : fs::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("tessel") && name.ends_with(".wav")) {
      // The offset skips the six letters of "tessel" and atoi stops at the dot, so tessel12.wav
      // gives 12.
      files.emplace_back(std::atoi(name.c_str() + 6), e.path());
    }
  }
  // A directory is listed in no set order. Pairs compare by number first, so 10 follows 9, where
  // names would put tessel10.wav before tessel2.wav.
  std::sort(files.begin(), files.end());
  return files;
}

std::string take_sound_files() {
  std::string sound;
  for (const auto& [n, path] : sound_files()) {
    std::ifstream in(path, std::ios::binary);
    sound.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(path);
  }
  return sound;
}

std::string take_phonemes() {
  std::string out;
  char buffer[4096];
  int count = 0;
  do {
    // Cleared each time, so a call that leaves count untouched ends the loop instead of appending
    // the old chunk again.
    count = 0;
    KORVANREADPHONEMES(buffer, static_cast<int>(sizeof buffer) - 1, &count);
    out.append(buffer, static_cast<std::size_t>(count));
  } while (count > 0);
  return out;
}

// The length goes first in the machine's own format, which suits a pipe between a process and its
// fork; sound bytes may include zeros.
void put(std::FILE* f, const std::string& s) {
  const std::size_t n = s.size();
  std::fwrite(&n, sizeof n, 1, f);
  std::fwrite(s.data(), 1, n, f);
}

std::string get(std::FILE* f) {
  std::size_t n = 0;
  if (std::fread(&n, sizeof n, 1, f) != 1) return {};
  std::string s(n, '\0');
  // Cut to the bytes that arrived, should the writer have stopped early.
  s.resize(std::fread(s.data(), 1, n, f));
  return s;
}

void enter_scratch_folder() {
  Scratch& s = the_scratch;
  s.dir = fs::temp_directory_path() /
          ("korvan-robust-" + std::to_string(::getpid()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(s.dir);
  fs::copy_file(KORVAN_DICTIONARY_FILE, s.dir / "korvan16.lxd");
  s.previous = fs::current_path();
  fs::current_path(s.dir);
}

void leave_scratch_folder() {
  Scratch& s = the_scratch;
  std::error_code ec;
  fs::current_path(s.previous, ec);
  fs::remove_all(s.dir, ec);
}

}  // namespace

Speech speak(const std::string& text) {
  Speech out;
  out.result = KORVANPROCESSREMAINING(("`ef1 `espr1 " + text).c_str());
  out.error = KORVANGETLASTERROR(nullptr, nullptr);
  out.phonemes = take_phonemes();
  out.sound = take_sound_files();
  return out;
}

void within(int seconds, const std::string& what, const std::function<void()>& fn) {
  std::mutex m;
  std::condition_variable finished;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    // The predicate is tested under the lock, so a finish before the wait begins is not missed and
    // a spurious wake does not count as one.
    if (!finished.wait_for(lock, std::chrono::seconds(seconds), [&] { return done; })) {
      std::fprintf(stderr, "%s: still running after %d s\n", what.c_str(), seconds);
      std::_Exit(1);
    }
  });
  fn();
  {
    std::lock_guard lock(m);
    done = true;
  }
  finished.notify_one();
  watchdog.join();
}

long heap_in_use() {
#ifdef KORVAN_ROBUST_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<long>(mallinfo2().uordblks);
#endif
}

namespace {

// Runs speak(text) on a new engine in a child process, as the host's first call.
Speech speak_fresh(const std::string& text) {
  int ends[2];
  if (::pipe(ends) != 0) return {};
  // The child shares the scratch folder, and its speak() empties it of sound files before the
  // parent goes on.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    Speech s;
    if (KORVANSTART() == 0) s = speak(text);
    std::FILE* f = ::fdopen(ends[1], "wb");
    put(f, std::to_string(s.result) + " " + std::to_string(s.error));
    put(f, s.phonemes);
    put(f, s.sound);
    std::fclose(f);
    // Skips the exit handlers and stdio buffers copied from the parent, which is why the pipe is
    // closed explicitly first.
    std::_Exit(0);
  }
  ::close(ends[1]);
  Speech s;
  // Everything is read before waitpid: a child blocked on a full pipe would never exit.
  std::FILE* f = ::fdopen(ends[0], "rb");
  // A child that died or could not start its engine leaves result at 0, so only the empty phonemes
  // and sound show it.
  std::sscanf(get(f).c_str(), "%d %d", &s.result, &s.error);
  s.phonemes = get(f);
  s.sound = get(f);
  std::fclose(f);
  int status = 0;
  ::waitpid(child, &status, 0);
  return s;
}

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    enter_scratch_folder();
    the_scratch.fresh = speak_fresh(kPlain);
    ASSERT_EQ(KORVANSTART(), 0);
  }
  void TearDown() override {
    KORVANEND();
    leave_scratch_folder();
  }
};

::testing::Environment* const the_environment =
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace

const Speech& fresh_plain() { return the_scratch.fresh; }

}  // namespace korvan::robust
