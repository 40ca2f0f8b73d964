// Frame generation: stepping through a range in frames of a fixed duration and writing one text
// line per frame with the value of every listed parameter at the frame's start.
//
// With a frame duration of 5 ms, time column 0 and the parameter list {F1, AV} a range of 12 ms
// gives three lines such as "5 500 60 \n", "5 520 60 \n" and "2 540 60 \n".
//
// The settings come in two copies, the defaults and the current ones, each with bits saying which
// parts are set; a rule-state reset clears the bits of both.
#pragma once

#include <cstdint>
#include <vector>

#include "tessel/core/schema.h"
#include "tessel/machine/timepoint.h"
#include "tessel/machine/variables.h"
#include "tessel/tools/interpolation.h"

namespace korvan {

enum GenerateSetBit : std::uint8_t {
  kFrameDurSet = 1,
  kTimeStreamSet = 2,
  kParamListSet = 4,
};

struct GenerateSpec {
  std::int16_t frame_dur = 0;  // ms
  Stream time_stream = Stream::Ms;
  // The number of values written before the frame length on each line (past the last value:
  // the frame length is not written).
  std::uint8_t time_column = 0;
  // The count P of parameter streams, then for each its stream number, its field count n and its
  // n field numbers.
  std::vector<std::uint8_t> params;
  // Where the GenerateSetBit bits live: the rule machine's generation flag bytes for the two
  // settings of the engine, a caller's own byte otherwise.
  std::uint8_t* set = nullptr;
};

GenerateSpec& default_generation_settings();
GenerateSpec& current_generation_settings();
// Drops both settings and the generation tables, for tests.
void reset_generation_state();

// Writes the frames of a..b (measured in the settings' time stream) to lfile; a is advanced by the
// frames written. 1, also when a flush request stopped it; 0 after a report.
int vgen(Timepoint& a, const Timepoint& b, const GenerateSpec& settings, int lfile);

// The rule operation: LEFT and RIGHT as an inner range, then their frames with the current
// settings. 0, or an abort when either step fails.
int generate(int lfile);

// Settings. The frame-duration forms take the variable's value as an int16 and reset its field
// selector; the list forms take the time column and n list bytes and return n.
int set_default_frame_dur(VarCell* var);
int set_frame_dur(VarCell* var);
int set_default_time_stream(Stream ts);
int set_time_stream(Stream ts);
int set_default_param_list(int time_column, int n, const std::uint8_t* bytes);
int set_param_list(int time_column, int n, const std::uint8_t* bytes);
// Copies the defaults into the current settings: 0, or 245 when a default is missing.
int use_generation_defaults();

// The operands a command interpreter hands to the command forms of the settings.
struct GenerateCommand {
  std::uint8_t code = 0;  // 0xBE, 0xBF and 0xC0 write the defaults
  VarCell* typed = nullptr;
  std::uint8_t byte = 0;
  std::uint8_t count = 0;
  const std::uint8_t* bytes = nullptr;
  int word = 0;  // a logical file number
};

inline constexpr std::uint8_t kDefaultFrameDurCommand = 0xBE;
inline constexpr std::uint8_t kDefaultTimeStreamCommand = 0xBF;
inline constexpr std::uint8_t kDefaultParamListCommand = 0xC0;
inline constexpr int kGenerationFailed = 245;

int command_frame_dur(const GenerateCommand& c);
int command_time_stream(const GenerateCommand& c);
int command_param_list(const GenerateCommand& c);
// 0, or 245 when generation failed.
int command_generate(const GenerateCommand& c);

}  // namespace korvan
