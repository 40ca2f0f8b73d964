// The rule built-ins of the frame driver: reading their rule variables and choosing the output.
#include <cmath>
#include <cstdio>

#include "sound/device_handle.h"
#include "sound/registry.h"
#include "synth/fixed_point.h"
#include "synth/frame_driver.h"
#include "synth/param_walker.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

constexpr const char* kTag = "RUNKLATT";
// The file number picks the output: 0 is the audio device, 1 to 999 a sound file and 1001 to 1999
// a run with a trace file; 1000 and everything else is refused.
constexpr int kLastSoundFile = 999;
constexpr int kFirstTrace = 1001;
constexpr int kLastTrace = 1999;
// Number 1005 writes its trace to tessel5.par.
constexpr int kTraceOffset = 1000;

// An int or float variable's value; anything else counts as 0.
double number_of(const VarCell* v) {
  if (v == nullptr) return 0;
  // The tag tells which type the cell really has, so it must be tested before the cast.
  if (v->tag == type_code(ValueType::integer)) return static_cast<const IntVar*>(v)->value;
  if (v->tag == type_code(ValueType::real)) return static_cast<const FloatVar*>(v)->value;
  return 0;
}

// Fractions are dropped, so a float variable holding 2.9 counts as 2.
std::int32_t whole_number(const VarCell* v) { return trunc32(number_of(v)); }

SyncMark* mark_of(const VarCell* v) {
  // A missing variable and one of another type both give null, so callers need only one test.
  if (v == nullptr || v->tag != type_code(ValueType::mark)) return nullptr;
  return static_cast<const PointerVar*>(v)->mark;
}

void sound_file_name(char (&name)[24], int n) {
  // The longest name, tessel999.wav, takes 14 bytes with its null, which fits the array.
  std::snprintf(name, sizeof name, "tessel%i.%s", n, "wav");
}

// Stores each pair's value into its parameter until the number 0. 1, or 0 after a report for a
// number outside 1 to 62.
int read_pairs(std::span<VarCell* const> pairs, KlattFrame& frame) {
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const std::int32_t n = whole_number(pairs[i]);
    if (n == 0) return 1;
    if (n < 0 || n > static_cast<std::int32_t>(kFrameValues)) {
      return report_error(kTag, "Parameter number %i is not between 1 and %i", n,
                          static_cast<int>(kFrameValues));
    }
    // A last number with no value after it is ignored, not reported, though its range has been
    // checked by then.
    if (i + 1 == pairs.size()) break;
    // Parameter numbers count from 1 and the array from 0: the pair 3, 500 writes values[2]. When
    // a number occurs twice, the later value stands.
    frame.values[static_cast<std::size_t>(n - 1)] = static_cast<float>(number_of(pairs[i + 1]));
  }
  return 1;
}

// Closes the trace file on every way out of the built-in.
class TraceFile {
 public:
  explicit TraceFile(int n) {
    char name[24];
    std::snprintf(name, sizeof name, "tessel%i.par", n);
    // A failed fopen leaves trace null, which the destructor tests before closing.
    runklatt_state().trace = std::fopen(name, "w");
  }
  ~TraceFile() {
    RunklattState& s = runklatt_state();
    if (s.trace != nullptr) std::fclose(s.trace);
    s.trace = nullptr;
  }
  // A copy would have its own destructor and close the shared trace while the first object still
  // counts on it.
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;
};

int run_builtin(const char* output, VarCell* from, VarCell* to, const RenderSettings& settings,
                std::span<VarCell* const> pairs) {
  // The pairs change a frame local to this call, so values stored before a bad number are dropped
  // with it and the next call starts from the defaults again.
  KlattFrame frame = default_klatt_frame();
  if (read_pairs(pairs, frame) == 0) return 1;
  // The sense flips here: run_klatt gives nonzero for success, while a built-in returns 0 for
  // success and 1 for failure.
  return run_klatt(output, mark_of(from), mark_of(to), settings, frame) != 0 ? 0 : 1;
}

}  // namespace

int runklatt_builtin(VarCell* file, VarCell* from, VarCell* to, VarCell* total, VarCell* elapsed,
                     VarCell* sr, VarCell* step, VarCell* nf, VarCell* go, VarCell* gh, VarCell* gf,
                     VarCell* gv, std::span<VarCell* const> pairs) {
  RenderSettings settings;
  settings.total_ms = whole_number(total);
  settings.elapsed_ms = whole_number(elapsed);
  settings.sr = whole_number(sr);
  settings.step_ms = whole_number(step);
  settings.nf = whole_number(nf);
  settings.go = static_cast<float>(number_of(go));
  settings.gh = static_cast<float>(number_of(gh));
  settings.gf = static_cast<float>(number_of(gf));
  settings.gv = static_cast<float>(number_of(gv));
  const std::int32_t n = whole_number(file);
  if (n == 0) return run_builtin("", from, to, settings, pairs);
  if (n >= 1 && n <= kLastSoundFile) {
    char name[24];
    sound_file_name(name, n);
    return run_builtin(name, from, to, settings, pairs);
  }
  if (n >= kFirstTrace && n <= kLastTrace) {
    // The object must live until run_builtin has returned; leaving the block then closes the file,
    // whether the run succeeded or not.
    TraceFile trace(n - kTraceOffset);
    return run_builtin("", from, to, settings, pairs);
  }
  report_error(kTag, "There is no output numbered %i", n);
  return 1;
}

int play_numbered_sound(VarCell* file) {
  const std::int32_t n = whole_number(file);
  // A number outside 1 to 999 plays nothing and still returns 0, without a report.
  if (n < 1 || n > kLastSoundFile) return 0;
  char name[24];
  sound_file_name(name, n);
  // When registering the sound kinds fails, playing is not tried, and both failures lead to the
  // same report.
  if (register_sound_kinds() != 0 && playSoundFile(name) != 0) return 0;
  report_error("TOKBI", "Couldn't play sound file %s", name);
  return 1;
}

int range_ms(VarCell* stream, VarCell* from, VarCell* to, VarCell* result) {
  const std::int32_t s = whole_number(stream);
  SyncMark* a = mark_of(from);
  SyncMark* b = mark_of(to);
  double ms = 0;
  // The stream number is checked first, since && then keeps stream_at from being called with a
  // number out of range. An invalid stream, a missing mark or a mark not defined in that stream
  // leaves the result at 0 ms.
  if (s >= 0 && s < kStreamCount && a != nullptr && b != nullptr && is_defined(a, stream_at(s)) &&
      is_defined(b, stream_at(s))) {
    ms = range_duration_ms(a, b, stream_at(s));
  }
  // The result takes the type of the variable that receives it, and a variable of another type is
  // left unchanged. An integer gets the value through trunc16, so long ranges call for a float
  // variable.
  if (result != nullptr && result->tag == type_code(ValueType::real)) {
    static_cast<FloatVar*>(result)->value = ms;
  } else if (result != nullptr && result->tag == type_code(ValueType::integer)) {
    static_cast<IntVar*>(result)->value = trunc16(ms);
  }
  return 0;
}

}  // namespace korvan
