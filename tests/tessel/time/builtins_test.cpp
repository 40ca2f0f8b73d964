/*
 * Checks the run-time calls that print variables and field values, measure the current range and
 * read values from input. The fixture starts the run time first, because that defines the varout
 * and varin files it then looks up and ties to two text buffers. Output is compared through one
 * buffer, while a test that reads must fill the other before it opens varin. Ranges are passed
 * through the shared machine state, not as arguments.
 */
#include "tessel/time/builtins.h"

#include "tessel/io/logical_file.h"
#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/time/glue.h"
#include "time_fixture.h"

namespace korvan::testing {
namespace {

// The run time started, with varout writing to a text buffer and varin reading one.
class BuiltinsTest : public TimeTest {
 protected:
  void SetUp() override {
    TimeTest::SetUp();
    lfile_reset();
    ASSERT_EQ(init_runtime(0, nullptr, nullptr), 1);
    out_ = textbuf_create(0);
    in_ = textbuf_create(0);
    out_file_ = lfile_find("varout");
    in_file_ = lfile_find("varin");
    ASSERT_TRUE(lfile_assign(out_file_, "out", textbuf_file_kind, out_, FileMode::write));
    ASSERT_TRUE(lfile_assign(in_file_, "in", textbuf_file_kind, in_, FileMode::read));
    ASSERT_TRUE(lfile_open("varout", FileMode::write));
  }
  void TearDown() override {
    // The logical files still refer to the text buffers, so they are reset before the buffers are
    // freed.
    lfile_reset();
    textbuf_free(out_);
    textbuf_free(in_);
    clear_abort();
    TimeTest::TearDown();
  }
  std::string written() const { return textbuf_data(out_); }
  void set_range(int from, int to) {
    machine_state().left = plain(from);
    machine_state().right = plain(to);
  }

  TextBuffer* out_ = nullptr;
  TextBuffer* in_ = nullptr;
  int out_file_ = kNoLfile;
  int in_file_ = kNoLfile;
};

TEST_F(BuiltinsTest, PrintsFieldValuesBetweenLeftAndRight) {
  build("phone: @1 t a k @2 s");
  set_range(1, 2);
  EXPECT_EQ(print_field_range(out_file_, Stream::phone, 0, " "), 0);
  // A separator follows each value, and a backspace and a blank then cover the last one. The s
  // lies right of mark 2, outside the range.
  EXPECT_EQ(written(), "t a k \b ");
}

TEST_F(BuiltinsTest, PrintsVariables) {
  build("phone: @1 t @2");
  PointerVar unset;
  PointerVar bound;
  bound.mark = mark(2);
  IntVar number;
  number.value = -3;
  FloatVar real;
  real.value = 2.5;
  TokenVar phone(Stream::phone);
  phone.data[9] = 4;  // name: t
  phone.selector = 0;
  for (VarCell* v : std::initializer_list<VarCell*>{&unset, &bound, &number, &real, &phone}) {
    EXPECT_EQ(print_var(out_file_, v), 0);
    print_text(out_file_, ",");
  }
  // Printing uses up the selected field: the selector goes from 0 back to -1, so it has to be set
  // again before another print.
  EXPECT_EQ(phone.selector, -1);
  EXPECT_EQ(written(), "NULL," + std::to_string(sync_number(mark(2))) + ",-3,2.500000,t,");
}

TEST_F(BuiltinsTest, TokenVariablesPrintOneField) {
  build("phone: @1 t @2");
  TokenVar undefined(Stream::word);
  // A gap stored in the selected field prints as <undefined>, whereas the second variable, with
  // its selector left as constructed, is reported and writes nothing.
  std::int16_t gap = kGapInt;
  std::memcpy(undefined.data, &gap, sizeof gap);
  undefined.selector = 1;
  EXPECT_EQ(token_var_undefined(&undefined), 1);
  vprt_var(out_file_, &undefined);
  TokenVar whole(Stream::phone);
  vprt_var(out_file_, &whole);
  EXPECT_EQ(written(), "<undefined>");
  EXPECT_EQ(reports(), std::vector<std::string>{"VPRT_VAR: Unsupported type"});
}

TEST_F(BuiltinsTest, RangeDurationIntoIntAndFloat) {
  // Each range runs from mark 1 to mark 3, so the first gives 50 + 70 = 120. A gap in the range
  // stores 0. The sum 40000 fits the float but is held at 32767 in the integer.
  struct Case {
    const char* line;
    double ms;
    bool real;
  } cases[] = {{"Ms: @1 50 @2 70 @3", 120, false},
               {"Ms: @1 50 @2 -32767 @3", 0, false},
               {"Ms: @1 20000 @2 20000 @3", 40000, true},
               {"Ms: @1 20000 @2 20000 @3", 32767, false}};
  for (const Case& c : cases) {
    build(c.line);
    set_range(1, 3);
    IntVar i;
    FloatVar f;
    VarCell* var = c.real ? static_cast<VarCell*>(&f) : &i;
    EXPECT_EQ(range_duration(Stream::Ms, var), 0);
    EXPECT_EQ(c.real ? f.value : i.value, c.ms) << c.line;
  }
}

TEST_F(BuiltinsTest, ReadsValuesUntilTheInputEnds) {
  build("phone: @1 t @2");
  textbuf_put_string(in_, "k\n", false);
  ASSERT_EQ(open_input_lfile(in_file_), 0);
  TokenVar phone(Stream::phone);
  EXPECT_EQ(lfile_test(in_file_), 0);
  EXPECT_EQ(read_value(in_file_, &phone), 0);
  EXPECT_EQ(phone.data[9], 7);  // k
  EXPECT_EQ(phone.data[0], 2);  // its class: con
  // At the end of input the call returns 1 and leaves the variable with the k it read before.
  EXPECT_EQ(read_value(in_file_, &phone), 1);
  EXPECT_EQ(phone.data[9], 7);
  EXPECT_EQ(lfile_test(in_file_), 1);
}

TEST_F(BuiltinsTest, AFailedOpenAborts) {
  EXPECT_EQ(open_input_lfile(lfile_find("cmdfile")), 1);
  EXPECT_EQ(get_abort(), 1);
}

}  // namespace
}  // namespace korvan::testing
