// Sequences of exported calls. The input is a little program: each byte picks a call, and the
// bytes after it give the call's arguments (a text is a length byte and that many characters, a
// length of 0 picking one of a few prepared texts). "post" takes a length byte and posts the
// next that many bytes as a program of their own, which runs from the message queue: in the
// middle of a processing call when one is running, as a host's message handler does. The engine
// is put back before its first start for every input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine_host.h"
#include "korvan16.h"

namespace {

enum class Op : std::uint8_t {
  start,
  end,
  sentences,
  remaining,
  one_sentence,
  null_text,
  last_error,
  restart,
  read_phonemes,
  input_char_count,
  flush,
  set_abort,
  output_playing,
  pause,
  close,
  wep,
  post,
  dispatch,
  count,
};

constexpr const char* kTexts[] = {
    "Hello, world. How are you?",
    "`esp0 `espr1 The cat sat on the mat.",
    "`ef1 One two three.",
    "`v2 `vs90 Faster, please; `ep9 pause.",
    "[hEl'o] there, `eq99 streaming",
    "It costs $12.50 on 3/4/1999 at 10:30",
    "several words to read one at a time",
    "unfinished sentence without an end",
};
constexpr int kTextCount = sizeof kTexts / sizeof kTexts[0];

// At most this many processing calls an input, so that one input stays short.
constexpr int kMaxProcessing = 6;
constexpr int kMaxDepth = 3;
constexpr int kMaxPosted = 32;

struct Program {
  const std::uint8_t* at;
  const std::uint8_t* end;
  int depth;

  bool done() const { return at >= end; }
  std::uint8_t take() { return at < end ? *at++ : 0; }
};

// A program waiting in the message queue. Messages left queued when an input ends are drained
// once the input's generation has passed, and then do nothing.
struct Posted {
  Program program{};
  unsigned generation = 0;
};

struct Run {
  Posted posted[kMaxPosted];
  int posted_count = 0;
  int processing = 0;
  unsigned generation = 1;
};

Run the_run;

void run_program(Program program);

void run_posted(void* data) {
  auto* posted = static_cast<Posted*>(data);
  if (posted->generation == the_run.generation) run_program(posted->program);
}

std::string take_text(Program& p) {
  const int n = p.take() % 64;
  if (n == 0) return kTexts[p.take() % kTextCount];
  std::string text;
  for (int i = 0; i < n && !p.done(); ++i) text += static_cast<char>(p.take());
  return text;
}

int process(Op op, const char* text) {
  if (++the_run.processing > kMaxProcessing) return 0;
  if (op == Op::sentences) return KORVANPROCESSSENTENCES(text);
  if (op == Op::remaining) return KORVANPROCESSREMAINING(text);
  return KORVANPROCESSONESENTENCE(text);
}

void read_phonemes(Program& p) {
  const auto max = static_cast<std::int8_t>(p.take());
  const std::uint8_t how = p.take();
  char buffer[130];
  int count = -1;
  if ((how & 1) != 0) {
    KORVANREADPHONEMES(nullptr, max, &count);
  } else {
    KORVANREADPHONEMES(buffer, max, (how & 2) != 0 ? nullptr : &count);
  }
}

void post(Program& p) {
  const int n = p.take() % 64;
  Program inner{p.at, p.at + n > p.end ? p.end : p.at + n, p.depth + 1};
  p.at = inner.end;
  if (inner.depth > kMaxDepth || the_run.posted_count == kMaxPosted) return;
  Posted& posted = the_run.posted[the_run.posted_count++];
  posted = Posted{inner, the_run.generation};
  korvan_post_message(run_posted, &posted);
}

void run_one(Op op, Program& p) {
  int d1 = 0;
  int d2 = 0;
  switch (op) {
    case Op::start:
      KORVANSTART();
      break;
    case Op::end:
      KORVANEND();
      break;
    case Op::sentences:
    case Op::remaining:
    case Op::one_sentence:
      process(op, take_text(p).c_str());
      break;
    case Op::null_text:
      process(static_cast<Op>(p.take() % 3 + 2), nullptr);
      break;
    case Op::last_error:
      (p.take() & 1) != 0 ? KORVANGETLASTERROR(&d1, &d2) : KORVANGETLASTERROR(nullptr, nullptr);
      break;
    case Op::restart:
      KORVANRESTART();
      break;
    case Op::read_phonemes:
      read_phonemes(p);
      break;
    case Op::input_char_count:
      KORVANGETINPUTCHARCOUNT();
      break;
    case Op::flush:
      KORVANFLUSH(static_cast<std::int8_t>(p.take()));
      break;
    case Op::set_abort:
      KORVANSETABORT();
      break;
    case Op::output_playing:
      KORVANOUTPUTPLAYING();
      break;
    case Op::pause:
      KORVANPAUSE(static_cast<std::int8_t>(p.take()));
      break;
    case Op::close:
      KORVANCLOSE();
      break;
    case Op::wep:
      WEP(p.take());
      break;
    case Op::post:
      post(p);
      break;
    case Op::dispatch:
      korvan_dispatch_messages();
      break;
    case Op::count:
      break;
  }
}

void run_program(Program program) {
  while (!program.done()) {
    run_one(static_cast<Op>(program.take() % static_cast<int>(Op::count)), program);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  korvan::fuzz::enter_engine_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvan::fuzz::reset_engine_for_input();
  the_run.posted_count = 0;
  the_run.processing = 0;
  run_program(Program{data, data + size, 0});
  KORVANCLOSE();
  KORVANEND();
  ++the_run.generation;
  korvan_dispatch_messages();
  return 0;
}
