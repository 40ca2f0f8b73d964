/*
 * Keeps the default and the current settings of frame generation, together with the tables that
 * generation runs share with val(), and starts runs over LEFT and RIGHT. A setter stores its part
 * and raises that part's bit in a flag byte of the machine state, and the accessors tie a copy to
 * its byte anew on every call. A run needs all three parts in the current copy, set one by one or
 * taken together from the defaults. Whether the stored values are usable is judged by vgen when it
 * starts, not by the setters.
 */
#include <new>

#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_value.h"
#include "tessel/time/time_expr.h"
#include "tessel/tools/generate.h"

namespace korvan {
namespace {

struct GenerationState {
  GenerateSpec defaults;
  GenerateSpec current;
  GenerationTables tables;
};

// Constant-initialized, so it exists before any start-up code runs; the set pointers are still
// null at that stage and are filled in by bound().
constinit GenerationState generation;

GenerationState& state() { return generation; }

// Flag byte 0 belongs to the defaults and 1 to the current settings. The pointer is set on every
// access because reset_generation_state wipes it along with the rest.
GenerateSpec& bound(GenerateSpec& settings, int flag_byte) {
  settings.set = &machine_state().generation_defaults[flag_byte];
  return settings;
}

// Needs a copy that has been through bound(), since set is null before that.
std::uint8_t& bits(GenerateSpec& settings) { return *settings.set; }

// The typed reference lets the assignment write straight into frame_dur. A duration of 0 or less
// is stored and flagged like any other, and vgen refuses it.
int set_dur(GenerateSpec& settings, VarCell* var) {
  TypedRef dst;
  dst.value = &settings.frame_dur;
  dst.type = type_code(ValueType::integer);
  assign_value(dst, var_ref(var));
  reset_selector(var);
  bits(settings) |= kFrameDurSet;
  return 0;
}

int set_stream(GenerateSpec& settings, Stream ts) {
  settings.time_stream = ts;
  bits(settings) |= kTimeStreamSet;
  return 0;
}

// A settings copy whose list bit is clear has no list: the new one starts afresh.
bool replace_list(GenerateSpec& settings, int time_column, int n, const std::uint8_t* bytes) {
  // Kept in one byte, so only columns 0 to 255 pass the cast unchanged.
  settings.time_column = static_cast<std::uint8_t>(time_column);
  try {
    if ((bits(settings) & kParamListSet) == 0) settings.params.clear();
    // The bytes are copied without a look at their structure. Two streams with one field each take
    // 7 of them: the count 2, then twice a stream number, a field count of 1 and a field number.
    settings.params.assign(bytes, bytes + n);
  } catch (const std::bad_alloc&) {
    return report_no_memory() != 0;
  }
  // Raised only after the copy has succeeded, so that a first list that could not be stored still
  // counts as missing.
  bits(settings) |= kParamListSet;
  return true;
}

int set_list(GenerateSpec& settings, int time_column, int n, const std::uint8_t* bytes) {
  replace_list(settings, time_column, n, bytes);
  return n;
}

}  // namespace

GenerateSpec& default_generation_settings() { return bound(state().defaults, 0); }
GenerateSpec& current_generation_settings() { return bound(state().current, 1); }
GenerationTables& generation_tables() { return state().tables; }

void reset_generation_state() {
  state() = GenerationState{};
  // The flag bytes lie in the machine state and outlive the assignment above; left standing, they
  // would declare the emptied settings to be set.
  machine_state().generation_defaults[0] = 0;
  machine_state().generation_defaults[1] = 0;
}

int set_default_frame_dur(VarCell* var) { return set_dur(default_generation_settings(), var); }
int set_frame_dur(VarCell* var) { return set_dur(current_generation_settings(), var); }
int set_default_time_stream(Stream ts) { return set_stream(default_generation_settings(), ts); }
int set_time_stream(Stream ts) { return set_stream(current_generation_settings(), ts); }

int set_default_param_list(int time_column, int n, const std::uint8_t* bytes) {
  return set_list(default_generation_settings(), time_column, n, bytes);
}
int set_param_list(int time_column, int n, const std::uint8_t* bytes) {
  return set_list(current_generation_settings(), time_column, n, bytes);
}

int use_generation_defaults() {
  GenerateSpec& d = default_generation_settings();
  GenerateSpec& c = current_generation_settings();
  // All three checks come before the first copy, so a missing default leaves the current settings
  // as they were. If the bits are 3, duration and stream are present but the list's bit 4 is not:
  // the third report is made and 245 returned.
  const std::uint8_t have = bits(d);
  if ((have & kFrameDurSet) == 0) {
    return report_error("GENER", "The default timeslice duration is uninitialized"),
           kGenerationFailed;
  }
  if ((have & kTimeStreamSet) == 0) {
    return report_error("GENER", "The default time stream is uninitialized"), kGenerationFailed;
  }
  if ((have & kParamListSet) == 0) {
    return report_error("GENER", "The default parameter list is not initialized"),
           kGenerationFailed;
  }
  c.frame_dur = d.frame_dur;
  c.time_stream = d.time_stream;
  if (!replace_list(c, d.time_column, static_cast<int>(d.params.size()), d.params.data())) {
    return kGenerationFailed;
  }
  // replace_list has raised the list's bit only; the other two parts become valid here.
  bits(c) |= kFrameDurSet | kTimeStreamSet | kParamListSet;
  return 0;
}

// RIGHT inside a time-stream token has been moved to the token's left mark with its offset
// kept; the span ends at that mark, so that the token is left out whole as LEFT's is.
int generate(int lfile) {
  MachineState& m = machine_state();
  if (vrange_inner(m.left, m.right) == 0) return rule_abort();
  if ((m.right.kind & kMarkOffset) != 0 && m.right.offset < 0) m.right.offset = 0;
  // LEFT itself is the point that vgen steps along, so it no longer stands at the start of the
  // range once frames have been written.
  if (vgen(m.left, m.right, current_generation_settings(), lfile) == 0) return rule_abort();
  return 0;
}

int command_frame_dur(const GenerateCommand& c) {
  return c.code == kDefaultFrameDurCommand ? set_default_frame_dur(c.typed)
                                           : set_frame_dur(c.typed);
}

// The number is not compared with the schema here; vgen turns down one that names no stream.
int command_time_stream(const GenerateCommand& c) {
  const Stream ts = stream_at(c.byte);
  return c.code == kDefaultTimeStreamCommand ? set_default_time_stream(ts) : set_time_stream(ts);
}

// byte is the time column here, and count the length of the list, which holds a list set by
// command to 255 bytes.
int command_param_list(const GenerateCommand& c) {
  return c.code == kDefaultParamListCommand ? set_default_param_list(c.byte, c.count, c.bytes)
                                            : set_param_list(c.byte, c.count, c.bytes);
}

// Takes the same steps as generate(), but a failure comes back as 245 instead of a rule abort.
int command_generate(const GenerateCommand& c) {
  MachineState& m = machine_state();
  if (vrange_inner(m.left, m.right) == 0) return kGenerationFailed;
  if ((m.right.kind & kMarkOffset) != 0 && m.right.offset < 0) m.right.offset = 0;
  return vgen(m.left, m.right, current_generation_settings(), c.word) != 0 ? 0 : kGenerationFailed;
}

}  // namespace korvan
