/*
 * Checks the script that write_command_file writes to rebuild the current tessel: it clears each
 * stream, inserts the tokens again at the ^_ write positions, deletes those positions and sets the
 * pointer variables that lie on the outer marks. The script is compared as text, whole for an
 * empty tessel and by fragments otherwise; it is not run. Tests that need pointer variables
 * install them through the fixture before writing, since their names and marks are read from
 * shared machine state.
 */
#include "tessel/tools/command_file.h"

#include "tessel/machine/frame.h"
#include "tessel/machine/state.h"
#include "tools_fixture.h"

namespace korvan::testing {
namespace {

class CommandFileTest : public ToolsTest {
 protected:
  // Global pointer variables named by slot; slot 0 is left out of the final settings.
  void name_globals(std::initializer_list<std::pair<const char*, PointerVar*>> vars) {
    // Names and cells are matched by index, so both vectors must grow together.
    for (const auto& [name, var] : vars) {
      names_.push_back(name);
      cells_.push_back(var);
    }
    // The tables hold raw pointers into the vectors, so they are filled only after the last
    // push_back; growth may move the storage.
    table_ = {cells_.data(), static_cast<int>(cells_.size())};
    slots_ = {names_.data(), static_cast<int>(names_.size())};
    machine_state().global_var_table = &table_;
    set_global_slots(&slots_);
  }
  // The shared state points into members of this object and has to let go of them before they are
  // destroyed.
  void TearDown() override {
    machine_state().global_var_table = nullptr;
    set_global_slots(nullptr);
    ToolsTest::TearDown();
  }

 private:
  std::vector<const char*> names_;
  std::vector<VarCell*> cells_;
  VarTable table_;
  ProcedureDescriptor slots_;
};

// For "phone" this gives: tessel insert [%phone !^_phone ] ^_phone... The marker inside the
// brackets puts the write position after the inserted material, ready for the next insert.
std::string empty_insert(const std::string& s) {
  return "\ntessel insert [%" + s + " !^_" + s + " ] ^_" + s + "...";
}

TEST_F(CommandFileTest, AnEmptyTesselClearsAndInsertsNothing) {
  build("");
  ASSERT_EQ(write_command_file(lfile()), 1);
  std::string expected = "\nprint \"clearing...\" to cmdout";
  for (int s = 0; s < kStreamCount; ++s) {
    const std::string n = stream_name(stream_at(s));
    expected.append("\nset ^_").append(n).append(" = ^left\ntessel delete ");
    expected.append(n).append(" ^left...^right");
  }
  expected += "\nprint \"restoring\" to cmdout";
  // Streams are cleared and cleaned up in ascending order but restored in descending order, so Ms,
  // whose number is higher, comes before phone.
  for (int s = kStreamCount - 1; s >= 0; --s) {
    expected += "\nprint \".\" to cmdout" + empty_insert(stream_name(stream_at(s)));
  }
  expected += "\nprint \"cleaning up...\" to cmdout";
  for (int s = 0; s < kStreamCount; ++s) {
    const std::string n = stream_name(stream_at(s));
    expected.append("\ntessel delete ").append(n).append(" ^_").append(n);
  }
  expected += "\nprint \"\\n\" to cmdout\n";
  EXPECT_EQ(output(), expected);
}

TEST_F(CommandFileTest, TokensAndPointerMarkersFormOneInsert) {
  // The mark @1 lies between the two phones, so v must appear as !v between 'k' and 'a' inside a
  // single insert.
  build("phone: k @1 a | word: 12");
  PointerVar zeroth, v, start, end;
  name_globals({{"zeroth", &zeroth}, {"v", &v}, {"start", &start}, {"end", &end}});
  v.mark = mark(1);
  // Variables on the outer marks do not go into an insert; they are set to ^left or ^right at the
  // end. The first one is also on the left mark, but being slot 0 it must not show up there, which
  // the unbroken run from the last delete to "set start" proves.
  zeroth.mark = start.mark = tessel_state().left;
  end.mark = tessel_state().right;
  ASSERT_EQ(write_command_file(lfile()), 1);
  const std::string out = output();
  EXPECT_NE(out.find("\nprint \".\" to cmdout\ntessel insert [%phone 'k' !v 'a' !^_phone ] "
                     "^_phone...\nprint \".\" to cmdout"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\ntessel insert [%word 12 !^_word ] ^_word..."), std::string::npos) << out;
  EXPECT_NE(out.find("\ntessel delete Ms ^_Ms\nset start = ^left\nset end = ^right\nprint"),
            std::string::npos)
      << out.substr(out.size() - 120);
}

TEST_F(CommandFileTest, SharedMarksAreProjectedWhenFirstReached) {
  // All three streams share @1 and @2, while @3 is in phone alone. That is why 'k' and 'a' go into
  // one insert and only the shared marks cause a project command.
  build("syllable: @1 1 @2 | phone: @1 k @3 a @2 | Ms: @1 30 @2");
  ASSERT_EQ(write_command_file(lfile()), 1);
  const std::string out = output();
  // Ms is written first: at @1 and at @2 the other two streams are written up to the mark; with
  // nothing to insert, their write positions are set to Ms's.
  EXPECT_NE(out.find("\ntessel project syllable,phone (.1) ^_Ms"
                     "\ntessel insert [%syllable !^_syllable ] ^_syllable...^_Ms"
                     "\nset ^_syllable = ^_Ms"
                     "\ntessel insert [%phone !^_phone ] ^_phone...^_Ms"
                     "\nset ^_phone = ^_Ms"
                     "\ntessel insert [%Ms 30 !^_Ms ] ^_Ms..."
                     "\ntessel project syllable,phone (.1) ^_Ms"
                     "\ntessel insert [%syllable 1 !^_syllable ] ^_syllable...^_Ms"
                     "\ntessel insert [%phone 'k' 'a' !^_phone ] ^_phone...^_Ms"
                     "\ntessel insert [%Ms !^_Ms ] ^_Ms...\nprint"),
            std::string::npos)
      << out;
  // Later, both streams continue from there to ^right.
  EXPECT_NE(out.find("\nprint \".\" to cmdout" + empty_insert("phone")), std::string::npos);
}

}  // namespace
}  // namespace korvan::testing
