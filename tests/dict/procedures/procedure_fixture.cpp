/*
 * Turns a plain string into a tessel with four marks, reads its characters back, and loads the
 * dictionary once per suite. InputText also points the shared variables at its marks, since the
 * procedures read their context there. Reports collect in one static list, which SetUp empties and
 * TearDown requires to be still empty.
 */
#include "procedure_fixture.h"

#include "dict/dict_file.h"
#include "tessel/core/access.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rule_vars.h"

namespace korvan::testing {

std::vector<std::string>& procedure_reports() {
  static std::vector<std::string> all;  // test support only
  return all;
}

namespace {

void record(const char* tag, const char* message) {
  procedure_reports().push_back(std::string(tag) + ": " + message);
  abort_on_error(tag, message);
}

}  // namespace

InputText::InputText(std::string_view text, std::size_t from, std::size_t length) {
  std::string line = "inp: @1";
  // Runs one step past the last character so that marks at the end get written: for ft in "5 ft",
  // from is 2 and length 2, so @3 falls on i = 4, the size.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == from) line += " @2";
    if (i == from + length) line += " @3";
    if (i == text.size()) break;
    line += text[i] == ' ' ? std::string(" ' '") : std::string(" ") + text[i];
  }
  line += " @4";
  tessel_ = std::make_unique<TesselText>(line);
  vars().tessel_start = tessel_->mark(1);
  vars().utterance_start = tessel_->mark(1);
  vars().text_scan_mark = tessel_->mark(1);
  vars().input_start = tessel_->mark(4);
}

std::string InputText::text() const { return inp_text(); }

std::string inp_text() {
  std::string out;
  for (SyncMark* m = tessel_left(); m != nullptr && m != tessel_right();) {
    Link next = right_link(m, Stream::inp);
    // Marks can stand side by side with no character between them; the link then holds a mark, and
    // the walk steps on without output.
    if (Token* t = next.token()) {
      std::string_view c = format_record_field(Stream::inp, token_data(t), 0);
      out += c == "' '" ? std::string_view(" ") : c;
      m = t->right;
    } else {
      m = next.mark();
    }
  }
  return out;
}

void ProcedureTest::SetUpTestSuite() {
  static DictLayout built;  // the loaded state keeps pointing at it
  built = compiled_dict_layout();
  built.file_name = KORVAN_DICTIONARY_FILE;
  ASSERT_EQ(dict_load_all_from(built), 1);
}

void ProcedureTest::TearDownTestSuite() { dict_file_reset(); }

void ProcedureTest::SetUp() {
  procedure_reports().clear();
  reset_error_reporting();
  set_error_callback(record);
}

void ProcedureTest::TearDown() {
  EXPECT_TRUE(procedure_reports().empty()) << procedure_reports().front();
}

}  // namespace korvan::testing
