// korvan-say: speaks text, writes it to a WAVE file, or prints its transcription.
//
//   korvan-say [-o FILE.wav | -p] [-f FILE | TEXT...]
//
// The engine runs in a private directory (see work_dir.h). Ctrl-C stops the speech at once: a
// thread waits for the signal and posts a message that the engine runs at its next step.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "korvan16.h"
#include "text_input.h"
#include "wave_join.h"
#include "work_dir.h"

namespace {

constexpr const char* kUsage =
    "usage: korvan-say [-o FILE.wav | -p] [-f FILE | TEXT...]\n"
    "Speaks English text. With no TEXT and no -f it reads standard input.\n"
    "  -o FILE.wav  write the speech to one WAVE file instead of playing it\n"
    "  -p           print the phonetic transcription instead of speaking\n"
    "  -f FILE      read the text from FILE\n"
    "Voice, speed and the rest are set by commands in the text.\n"
    "examples:\n"
    "  korvan-say Hello, world.\n"
    "  korvan-say -o hello.wav Good morning.\n"
    "  korvan-say -p 'The cat sat on the mat.'\n"
    "  echo 'Read from a pipe.' | korvan-say\n"
    "  korvan-say -f story.txt\n";

enum class Mode { play, file, phonemes };

// have_text is kept apart from text because an empty TEXT argument still counts as given:
// korvan-say "" does not go on to read standard input.
struct Options {
  Mode mode = Mode::play;
  std::string output;
  std::string input_file;
  std::string text;
  bool have_text = false;
};

std::atomic<bool> interrupted{false};
sigset_t interrupt_signals;

int fail(const std::string& message) {
  std::cerr << "korvan-say: " << message << "\n";
  return 1;
}

// Returns -1 when the arguments are fine, else the exit status.
int parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if ((a == "-o" || a == "-f") && i + 1 >= argc) return fail(a + " needs a file name");
    // Mode::play doubles as "no mode chosen yet", so once -o or -p has been taken, a further one
    // of either kind falls through to the refusal below.
    if (a == "-o" && o.mode == Mode::play) {
      o.mode = Mode::file;
      o.output = argv[++i];
    } else if (a == "-p" && o.mode == Mode::play) {
      o.mode = Mode::phonemes;
    } else if (a == "-o" || a == "-p") {
      return fail("-o and -p exclude each other (see --help)");
    } else if (a == "-f") {
      o.input_file = argv[++i];
    } else if (a == "--") {
      for (++i; i < argc; ++i) o.text += (o.have_text ? " " : "") + std::string(argv[i]);
      o.have_text = true;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is one character long, so it does not come here and is taken as text.
      return fail("unknown option " + a + " (see --help)");
    } else {
      o.text += (o.have_text ? " " : "") + a;
      o.have_text = true;
    }
  }
  if (o.have_text && !o.input_file.empty()) return fail("give either -f FILE or TEXT, not both");
  return -1;
}

bool read_text(Options& o, const std::string& caller_dir, std::string& error) {
  if (o.have_text) return true;
  if (o.input_file.empty()) {
    o.text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(say::in_dir(caller_dir, o.input_file), std::ios::binary);
  if (!in) {
    error = "cannot read " + o.input_file;
    return false;
  }
  o.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Runs on the engine thread, from the engine's message drain.
void stop_speaking(void*) {
  KORVANFLUSH(1);
  KORVANCLOSE();
}

void* wait_for_interrupt(void* set) {
  int signal_number = 0;
  for (;;) {
    if (sigwait(static_cast<sigset_t*>(set), &signal_number) != 0) continue;
    // exchange hands back the old value: the first Ctrl-C finds false and goes on to post the
    // message, the next finds true and ends the process here. 130 is the shell's 128 plus 2, the
    // number of SIGINT.
    if (interrupted.exchange(true)) _exit(130);  // a second Ctrl-C: the engine is not listening
    korvan_post_message(stop_speaking, nullptr);
  }
  return nullptr;
}

// SIGINT goes to one waiting thread; every thread made later inherits the blocked mask.
void catch_interrupt() {
  sigemptyset(&interrupt_signals);
  sigaddset(&interrupt_signals, SIGINT);
  // sigwait needs the signal blocked, so this comes before the thread is created and, through the
  // order of calls in main, before the engine starts.
  pthread_sigmask(SIG_BLOCK, &interrupt_signals, nullptr);
  pthread_t thread;
  if (pthread_create(&thread, nullptr, wait_for_interrupt, &interrupt_signals) == 0) {
    pthread_detach(thread);
  }
}

// Turns the mode into commands put ahead of the user's text. speak adds them after engine_text has
// run, so they reach the engine exactly as written here.
std::string prefix_for(Mode mode) {
  if (mode == Mode::file) return "`ef1 ";
  if (mode == Mode::phonemes) return "`esp0 `espr1 ";
  return "";
}

void wait_until_played() {
  // Polls every 10 ms; dispatching inside the loop lets a posted stop_speaking run on this thread.
  while (KORVANOUTPUTPLAYING() != 0 && !interrupted) {
    korvan_dispatch_messages();
    usleep(10000);
  }
  // The flag is set before the message is posted, so the loop can end with stop_speaking still
  // queued; this call gives it a last chance to run.
  korvan_dispatch_messages();
}

void print_transcription() {
  char buffer[4096];
  int count = 0;
  do {
    // Cleared on every round, so that a call that leaves count alone ends the loop instead of
    // printing the previous piece again.
    count = 0;
    KORVANREADPHONEMES(buffer, static_cast<int>(sizeof buffer) - 1, &count);
    std::cout.write(buffer, count);
  } while (count > 0);
  std::cout << "\n";
}

std::string error_text(int code, Mode mode) {
  std::ostringstream s;
  s << "the engine failed (error " << code << ")";
  if (code == KORVAN_ERR_RULES && mode == Mode::play) {
    s << "; if there is no audio device here, write a file with -o FILE.wav";
  }
  return s.str();
}

int speak(const Options& o, const std::string& text, const say::WorkDir& dir) {
  if (KORVANSTART() != 0) {
    const int code = KORVANGETLASTERROR(nullptr, nullptr);
    if (!dir.has_dictionary()) return fail("the dictionary file korvan16.lxd was not found");
    return fail("the engine could not start (error " + std::to_string(code) + ")");
  }
  const int result = KORVANPROCESSREMAINING((prefix_for(o.mode) + text).c_str());
  // Taken at once, so that the code belongs to the processing call and not to the waiting or
  // closing that follows.
  const int code = KORVANGETLASTERROR(nullptr, nullptr);
  if (result == 0 && o.mode != Mode::phonemes) wait_until_played();
  KORVANCLOSE();
  // Tested before result, so that a stopped run exits with 130 and is not reported as an engine
  // failure.
  if (interrupted) {
    KORVANEND();
    return 130;
  }
  if (result != 0) {
    KORVANEND();
    return fail(error_text(code, o.mode));
  }
  if (o.mode == Mode::phonemes) print_transcription();
  KORVANEND();
  if (o.mode == Mode::file) {
    // The process is still inside the private directory: the numbered sound files are read from
    // there, while a relative -o name is taken from the caller's directory.
    const std::string problem = say::join_sound_files(say::in_dir(dir.caller_dir(), o.output));
    if (!problem.empty()) return fail(problem);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const int status = parse(argc, argv, o); status >= 0) return status;
  // Until the text is read, Ctrl-C ends the program as usual: there is nothing to clean up.
  std::string error;
  if (!read_text(o, ".", error)) return fail(error);
  // Comes before the directory is made: from here a first Ctrl-C no longer kills the process, so
  // main returns normally and the destructor of dir can remove it.
  catch_interrupt();
  say::WorkDir dir(argv[0]);
  if (!dir.ok()) return fail(dir.error());
  std::string skipped;
  const std::string text = say::engine_text(o.text, &skipped);
  if (!skipped.empty()) std::cerr << "korvan-say: warning: skipped " << skipped << "\n";
  if (!dir.enter()) return fail(dir.error());
  return speak(o, text, dir);
}
