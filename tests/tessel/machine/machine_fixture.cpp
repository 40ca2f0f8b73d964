/*
 * Sets up a working machine for a test and gives it helpers to fill a stream and read it back.
 * SetUp clears old state, installs the recording callback, and then brings up memory, hooks and an
 * empty tessel. fill() lays marks and tokens between ^left and ^right, and values() walks the same
 * links to collect the numbers.
 */
#include "machine_fixture.h"

#include <algorithm>
#include <cstring>

#include "tessel/core/marks.h"
#include "tessel/machine/number.h"
#include "tessel/machine/typed_value.h"

namespace korvan::testing {

std::vector<std::string>& reports() {
  static std::vector<std::string> all;  // test support only
  return all;
}

namespace {
void record(const char* tag, const char* message) {
  // The message is stored first, because the abort that follows may unwind past this function.
  reports().push_back(std::string(tag) + ": " + message);
  abort_on_error(tag, message);
}
}  // namespace

void MachineTest::SetUp() {
  reports().clear();
  reset_error_reporting();
  // The callback goes in before memory and tessel are started, so a report from those steps is
  // recorded as well.
  set_error_callback(record);
  reset_machine_state();
  set_time_evaluators(TimeEvaluators{});
  ASSERT_EQ(memory_init(), 1);
  ASSERT_EQ(vdel_init(), 1);
  install_machine_hooks();
  ASSERT_EQ(tessel_reset(true), 1);
}

void MachineTest::TearDown() {
  reset_machine_state();
  stack_shutdown();
}

std::vector<SyncMark*> MachineTest::fill(Stream s, std::initializer_list<int> values) {
  std::vector<SyncMark*> marks{left()};
  // n tokens need n + 1 marks, and the two ends already exist: three values add two marks and one
  // value adds none. The stream is expected to be empty between the ends.
  for (std::size_t i = 1; i < values.size(); ++i) marks.push_back(mark_before(s, right()));
  marks.push_back(right());
  std::size_t i = 0;
  for (int v : values) {
    // Eight aligned bytes hold the widest value written here, a double; narrower values use the
    // first one or two.
    alignas(8) std::uint8_t value[8] = {};
    const FieldType type = stream_value_type(s);
    if (type == FieldType::enum8) {
      value[0] = static_cast<std::uint8_t>(v);
    } else if (type == FieldType::real) {
      write_f64(value, v);
    } else {
      write_i16(value, static_cast<std::int16_t>(v));
    }
    EXPECT_EQ(
        vnew_token(s, marks[i], marks[i + 1], TypedRef{value, static_cast<std::int16_t>(type), 0}),
        1);
    ++i;
  }
  return marks;
}

SyncMark* MachineTest::mark_before(Stream s, SyncMark* m) {
  // The new mark goes between m and whatever m's left link leads to.
  return vnew_sync(s, left_link(m, s), Link(m));
}

std::vector<int> MachineTest::values(Stream s) const {
  std::vector<int> out;
  for (const SyncMark* m = left(); m != nullptr && m != right();) {
    // A link leads either to a token, whose right mark comes next, or straight to another mark, so
    // marks with nothing between them add no value.
    const Link l = right_link(m, s);
    if (Token* t = l.token()) {
      const TypedRef f = field_ref(s, token_data(t), 0);
      if (f.type == type_code(ValueType::character))
        out.push_back(read_u8(f.value));
      else if (f.type == type_code(ValueType::real))
        out.push_back(static_cast<int>(read_f64(f.value)));
      else
        out.push_back(read_i16(f.value));
      m = t->right;
    } else {
      m = l.mark();
    }
  }
  return out;
}

bool MachineTest::reported(const std::string& text) const {
  return std::any_of(reports().begin(), reports().end(),
                     [&text](const std::string& r) { return r.find(text) != std::string::npos; });
}

}  // namespace korvan::testing
