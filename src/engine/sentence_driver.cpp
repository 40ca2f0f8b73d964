// The driver's loop: read a chunk, normalise what is new, and when the normaliser has completed
// a sentence run the pipeline over it; otherwise turn the normalised characters into words.
// The normaliser reports how far it got in chunk_right and asks for more text with
// read_next_chunk; sentence_counter lets it take several passes before the next read.
//
// Every pass must change something (read text, move chunk_right, rewrite the item there, count
// a pass down, finish a sentence). A pass that changes nothing after the text has ended would
// repeat for ever, so the driver ends there and leaves the unfinished text in inp for the next
// call.
#include <cstdint>

#include "engine/engine_vars.h"
#include "engine/pipeline.h"
#include "engine/sentence_driver.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "tessel/core/access.h"
#include "tessel/core/edit.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr auto kBacktick = static_cast<std::uint8_t>(InpChar::backquote);
constexpr auto kColon = static_cast<std::uint8_t>(InpChar::colon);
constexpr auto kPeriod = static_cast<std::uint8_t>(InpChar::period);

bool inp_between(SyncMark* a, const SyncMark* b) { return any_token_between(Stream::inp, a, b); }

// The chunk commands that switch letter-run rewriting: `:a, `:s, `:r switch it off, `:na, `:ns,
// `:nr on again. Anything else leaves it.
void letter_run_command() {
  EngineVars& e = engine_vars();
  std::uint8_t v[5];
  int n = 0;
  for (TokenAt t : tokens(Stream::inp, e.read_chunk_start, e.read_chunk_end)) {
    if (n == 5) return;
    v[n++] = inp_value(t.token);
  }
  if (n < 3 || v[0] != kBacktick || v[1] != kColon) return;
  const bool with_n = n == 4 && v[2] == static_cast<std::uint8_t>(InpChar::n);
  if (n != (with_n ? 4 : 3)) return;
  const std::uint8_t last = v[n - 1];
  if (last == static_cast<std::uint8_t>(InpChar::a) ||
      last == static_cast<std::uint8_t>(InpChar::s) ||
      last == static_cast<std::uint8_t>(InpChar::r)) {
    e.letter_runs_off = with_n ? 0 : 1;
  }
}

// What a pass of the loop can change; equal before and after means no progress. The character
// at chunk_right counts too: an item may be rewritten where it stands and left for the next pass
// to take, as the dash of "one-to-one" becomes a blank without moving chunk_right or making a
// mark, while sentence_counter, no longer counted down once the text has ended, still holds the
// 1 the first dash gave it.
struct PassState {
  SyncMark* chunk_right;
  SyncMark* input_start;
  int sentence_counter;
  std::uint16_t spine_changes;
  Token* next_char;
  std::uint8_t next_value;
  bool operator==(const PassState&) const = default;
};

PassState pass_state() {
  RuleVars& v = vars();
  Token* next = first_token_right(Stream::inp, v.chunk_right, v.input_start);
  return {v.chunk_right.get(),
          v.input_start.get(),
          v.sentence_counter,
          tessel_state().spine_changes,
          next,
          next != nullptr ? inp_value(next) : std::uint8_t{0}};
}

// Finish 1 at the end of the text: the last sentence gets the full stop the host left out.
// It is spoken whenever it holds a word, also when characters that make none follow the last
// one ("Go `v2", "Hi..."); a text of no word at all is dropped. Returns true when the driver
// ends.
bool close_last_sentence() {
  RuleVars& v = vars();
  if (!any_token_between(Stream::word, v.tessel_start, v.input_start)) {
    delete_tokens(Stream::inp, v.tessel_start, v.input_start);
    return true;
  }
  SyncMark* m = insert_value_before(Stream::inp, v.input_start, kPeriod);
  if (m == nullptr) return true;
  v.chunk_right = m;
  v.phonemes_pending = 1;
  project_before_mark(
      m, v.input_start,
      {Stream::word, Stream::klatt, Stream::morph, Stream::syllable, Stream::phone});
  return false;
}

// One pass of the loop; true when the driver ends.
bool driver_pass(int finish) {
  RuleVars& v = vars();
  EngineVars& e = engine_vars();
  if (v.read_next_chunk == 1 && v.input_exhausted == 0) {
    if (v.sentence_counter == 0) {
      read_chunk();
    } else {
      v.sentence_counter = v.sentence_counter - 1;
    }
  }
  e.normalize_start = v.chunk_right;
  if (finish == 0 && !inp_between(e.normalize_start, e.read_chunk_start)) return true;
  run_stage(stages().normalize_input, e.normalize_start.get(), v.chunk_right.get());
  if (v.sentence_complete == 1) {
    sentence_pipeline();
    // Also when the text is used up: the next call's first sentence must not start out complete.
    run_stage(stages().reset_sentence);
    if (!inp_between(v.tessel_start, v.input_start)) return true;
  } else if (v.new_words == 1) {
    run_stage(stages().make_word_tokens, e.normalize_start.get(), v.chunk_right.get());
  }
  const bool all_normalised = v.chunk_right.get() == v.input_start.get();
  if (finish == 1 && all_normalised) {
    if (v.input_exhausted == 1) return close_last_sentence();
    read_chunk();
    v.read_next_chunk = 1;
  } else if (finish == 0 && v.input_exhausted == 0 && all_normalised) {
    read_chunk();
    v.read_next_chunk = 1;
  } else if (finish == 0 && v.input_exhausted == 1) {
    return all_normalised || !inp_between(v.chunk_right, e.read_chunk_start);
  }
  return false;
}

// Before the loop: the first chunk, or what an earlier call left. True when the driver ends.
bool driver_start() {
  RuleVars& v = vars();
  if (!inp_between(v.tessel_start, v.input_start)) {
    return read_chunk() != kDone;
  }
  // The text left over waits for this call's text, which is read behind it whatever the last
  // call's reads met.
  v.word_template.set(Field::word_name, 0);
  run_stage(stages().reset_sentence);
  if (v.chunk_right.get() == v.input_start.get()) read_chunk();
  return false;
}

}  // namespace

int read_chunk() {
  Procedure proc;
  if (!proc) return kFailed;
  EngineVars& e = engine_vars();
  RuleVars& v = vars();
  if (read_input() != kDone) return proc.done(kFailed);
  if (e.blank_run_read == 1) {
    if (v.input_exhausted == 1 || read_input() != kDone) return proc.done(kFailed);
  }
  if (v.chunk_right.get() == v.input_start.get()) v.chunk_right = e.read_chunk_start;
  letter_run_command();
  if (e.letter_runs_off == 0) {
    run_stage(stages().letter_runs, e.read_chunk_start.get(), e.read_chunk_end.get());
  }
  return proc.done(kDone);
}

int sentence_driver(int finish) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.input_read_flag = 0;
  v.sentence_counter = 0;
  v.input_exhausted = 0;
  if (driver_start()) return proc.done(kDone);
  v.read_next_chunk = 1;
  engine_vars().end_reads = 0;
  for (;;) {
    const PassState before = pass_state();
    const bool ended = driver_pass(finish);
    if (ended || (v.input_exhausted == 1 && pass_state() == before)) break;
  }
  return proc.done(kDone);
}

}  // namespace korvan
