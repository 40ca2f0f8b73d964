/*
 * Saves tessels to a file, restores them and compares the two, mostly by chart, since a restored
 * tessel has new marks and tokens and old pointers cannot be compared. Other cases check the bytes
 * of the file, the coding of numbers, pointer variables saved by name, and what a damaged file
 * leaves behind. Each test works on its own path_ and usually builds a different tessel before
 * restoring, so that a match can only come from the file. Errors arrive through a callback and are
 * collected in one shared list.
 */
#include "tessel/tools/saved_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/tessel_text.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/state.h"
#include "tessel/tools/chart.h"
#include "tessel/tools/saved_file_format.h"

namespace korvan::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The list is static because the error callback captures nothing and so cannot reach the fixture.
std::vector<std::string>& saved_reports() {
  static std::vector<std::string> reports;
  return reports;
}

class SavedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_error_reporting();
    set_error_callback([](const char* tag, const char* message) {
      saved_reports().push_back(std::string(tag) + ": " + message);
    });
    saved_reports().clear();
    // Test runs of several builds share the temporary directory: each file name is drawn anew.
    path_ = ::testing::TempDir() + "korvan_saved_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  // Spine mode and the set of nonseq streams are shared state that some tests change, so they are
  // put back here even when a test stops early. A test that wrote no file is fine: the result of
  // remove is ignored.
  void TearDown() override {
    std::remove(path_.c_str());
    tessel_state().spine_mode = false;
    tessel_state().nonseq_streams = 0;
    reset_error_reporting();
  }

  void build(std::string_view line) {
    text_ = std::make_unique<TesselText>(line);
    ASSERT_TRUE(text_->ok()) << text_->error();
  }
  SyncMark* mark(int n) const { return text_->mark(n); }

  // Opened in binary so that no byte is translated; a file that cannot be opened reads as empty.
  Bytes read_file() const {
    std::ifstream in(path_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void write_file(const Bytes& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  int restore() { return restore_tessel(path_.c_str()); }
  static std::vector<std::string>& reports() { return saved_reports(); }

  std::string path_;

 private:
  std::unique_ptr<TesselText> text_;
};

// In an empty tessel the two outer marks are linked straight to each other in every stream, and
// the links are checked in both directions.
bool tessel_is_empty() {
  const TesselState& t = tessel_state();
  for (int i = 0; i < kStreamCount; ++i) {
    if (right_link(t.left, stream_at(i)) != Link(t.right)) return false;
    if (left_link(t.right, stream_at(i)) != Link(t.left)) return false;
  }
  return true;
}

// Every enumerated field of every token holds one of its values.
bool values_within_schema() {
  const TesselState& t = tessel_state();
  for (int i = 0; i < kStreamCount; ++i) {
    const Stream s = stream_at(i);
    const StreamDescriptor& d = stream_descriptor(s);
    int steps = 0;
    // Walks from the left outer mark to the right one, stepping over tokens and marks in turn.
    for (Link at = right_link(t.left, s); at.mark() != t.right; ++steps) {
      // A null link or a walk of more than 10000 steps means broken or circular links, so a
      // damaged tessel gives a failure rather than a crash or an endless loop.
      if (at.is_null() || steps > 10000) return false;
      if (const Token* token = at.token()) {
        for (int f = 0; f < d.field_count; ++f) {
          const FieldDescriptor& fd = d.fields[f];
          // Values count from 0, so a field with value_count 11 may hold 0 to 10.
          if (fd.type == FieldType::enum8 && token_data(token)[fd.offset] >= fd.value_count) {
            return false;
          }
        }
        at = token->right;
      } else {
        at = right_link(at.mark(), s);
      }
    }
  }
  return true;
}

// Besides giving every stream a token, this has a quoted space, a negative number, a ramp in F1
// and a mark, @4, that belongs to phone alone. 18000 stays below the range in which stored numbers
// read back lower.
constexpr const char* kEveryStream =
    "inp: @1 a @2 ' ' @3 | inton_phr: @1 1 @3 | sentence: @1 sent @3 | word: @1 7 @2 8 @3"
    " | klatt: @1 2(stretch_fac=1.25) @3 | morph: @1 root @3 | syllable: @1 1 @3"
    " | nucleus: @1 nuc @3 | phone: @1 k(stress=stress1) @4 a @2 t @3 | F0: @1 1000 @3"
    " | F1: @1 -5 @2 @3 18000 | F2: @1 1 @3 | F3: @1 1 @3 | F4: @1 1 @3 | F5: @1 1 @3"
    " | B1: @1 1 @3 | B2: @1 1 @3 | B3: @1 1 @3 | B4: @1 1 @3 | B5: @1 1 @3 | FNP: @1 1 @3"
    " | FNZ: @1 1 @3 | FTP: @1 1 @3 | FTZ: @1 1 @3 | TL: @1 1 @3 | OQ: @1 1 @3 | FL: @1 1 @3"
    " | DI: @1 1 @3 | AV: @1 60 @3 | AH: @1 1 @3 | AF: @1 1 @3 | A1F: @1 1 @3 | A2F: @1 1 @3"
    " | A3F: @1 1 @3 | A4F: @1 1 @3 | A5F: @1 1 @3 | AB: @1 1 @3 | acoust_nuc: @1 anuc @3"
    " | Ms: @1 30 @2 50 @3";

TEST_F(SavedFileTest, ATesselUsingEveryStreamRestoresToTheSameChart) {
  for (bool spine : {false, true}) {
    // Spine mode is set before building, so the tessel is both built and saved under it. The chart
    // has to come back the same either way.
    tessel_state().spine_mode = spine;
    build(kEveryStream);
    // A GAP double is written as an empty string.
    set_klatt_hed_size(token_data(right_link(mark(1), Stream::klatt).token()), &kGapReal);
    const std::string before = chart_of({});
    ASSERT_NE(before.find("GAP"), std::string::npos);
    save_tessel(path_.c_str());
    ASSERT_TRUE(reports().empty()) << reports()[0];
    // The tessel is emptied first, as a restore that did nothing would otherwise still show the
    // expected chart.
    build("");
    ASSERT_TRUE(tessel_is_empty());
    ASSERT_EQ(restore(), 1) << ::testing::PrintToString(reports());
    EXPECT_EQ(chart_of({}), before) << spine;
    EXPECT_FALSE(tessel_state().empty);
    EXPECT_TRUE(reports().empty());
  }
}

TEST_F(SavedFileTest, AnEmptyTesselIsHeaderSchemaAndEmptySections) {
  build("");
  save_tessel(path_.c_str());
  const Bytes file = read_file();
  ASSERT_GE(file.size(), 7u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 7), (Bytes{0, 0, 0, 0, 1, 0, 0}));
  // The file ends with one empty section marked FF FE, then an empty section for each stream, '}',
  // 0 and the stream number, and the closing 'y'.
  Bytes tail{'}', 0xFF, 0xFE};
  for (int s = 0; s < kStreamCount; ++s) tail.insert(tail.end(), {'}', 0, std::uint8_t(s)});
  tail.push_back('y');
  // Checked first, since a shorter file would put the start of the slice before the beginning of
  // the vector.
  ASSERT_GT(file.size(), tail.size());
  EXPECT_EQ(Bytes(file.end() - static_cast<long>(tail.size()), file.end()), tail);
  EXPECT_EQ(restore(), 1);
  EXPECT_TRUE(tessel_is_empty());
}

TEST_F(SavedFileTest, RawNumbersInTheShiftedRangeReadLower) {
  // Raw numbers up to 19000 stand for themselves, and those from 19001 to 32767 read 20000 lower:
  // 19001 gives -999 and 20000 gives 0. With the top bit set they are ordinary negative 16-bit
  // numbers, so 0xFFFF is -1.
  struct Case {
    std::uint16_t raw;
    std::int16_t value;
  } cases[] = {{19000, 19000}, {19001, -999}, {19999, -1},     {20000, 0},
               {32767, 12767}, {0xFFFF, -1},  {0x8001, -32767}};
  for (const Case& c : cases) EXPECT_EQ(saved_file::decode_int16(c.raw), c.value) << c.raw;
}

TEST_F(SavedFileTest, TheWriterRefusesNumbersThatWouldReadBackDifferently) {
  // 19500 would read back as -500, so the save reports an error. 19000 is the largest number that
  // survives the trip.
  build("F1: @1 19500 @2 | F2: @1 19000 @2");
  save_tessel(path_.c_str());
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0], "TESLIO: Error while saving the tessel to " + path_);
}

TEST_F(SavedFileTest, ProcedurePointersAreSavedByName) {
  build("phone: @1 k @2 a @3");
  PointerVar here, start, unbound;
  // Cells and names are parallel arrays: the name at an index belongs to the variable at the same
  // index.
  VarCell* cells[] = {&here, &start, &unbound};
  const char* names[] = {"here", "start", "unbound"};
  const VarTable table{cells, 3};
  const ProcedureDescriptor descriptor{names, 3};
  RuleFrame frame;
  frame.slot_table = &table;
  MachineState& m = machine_state();
  m.frame = &frame;
  m.descriptor = &descriptor;
  here.mark = mark(2);
  start.mark = tessel_state().left;
  save_tessel(path_.c_str());
  // Cleared so that any value found after the restore must have come from the file.
  here.mark = start.mark = nullptr;
  build("");
  // This variable was null when the tessel was saved. The restore has to null it again, because
  // the mark it holds now goes away with the replaced tessel.
  unbound.mark = tessel_state().right;  // a mark of the tessel that the restore replaces
  // Set again after build(), so that the restore finds the variables whatever building did to the
  // machine state.
  m.frame = &frame;
  m.descriptor = &descriptor;
  ASSERT_EQ(restore(), 1);
  // The restored marks are new objects, so the second phone mark is found by walking from the left
  // end.
  SyncMark* first = next_sync(tessel_state().left, Stream::phone);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(here.mark, next_sync(first, Stream::phone));
  EXPECT_EQ(start.mark, tessel_state().left);
  EXPECT_EQ(unbound.mark, nullptr);
  // The frame and the tables are locals of this test, so the shared state must not keep pointing
  // at them.
  m.frame = nullptr;
  m.descriptor = nullptr;
}

// Mark numbers are stored high byte first: 258 becomes 1, 2.
Bytes number_of(const SyncMark* m) {
  const int n = sync_number(m);
  return {std::uint8_t(n >> 8), std::uint8_t(n & 0xFF)};
}

bool contains(const Bytes& file, const Bytes& part) {
  return std::search(file.begin(), file.end(), part.begin(), part.end()) != file.end();
}

TEST_F(SavedFileTest, AMarkOfOneStreamIsWrittenWithItsNeighbouringStreams) {
  tessel_state().spine_mode = true;
  build("phone: @1 k @2");
  save_tessel(path_.c_str());
  const std::string before = chart_of({});
  Bytes file = read_file();
  const auto phone = static_cast<std::uint8_t>(index_of(Stream::phone));
  // The mark is written twice. In the spine section its number is followed by FF and phone; in the
  // section of phone it is followed by FE and FF, and then '{' opens the token.
  Bytes spine{'}', 0xFF, 0xFE, '|'};
  for (std::uint8_t b : number_of(mark(1))) spine.push_back(b);
  spine.insert(spine.end(), {0xFF, phone});
  Bytes section{'}', 0, phone, '|'};
  for (std::uint8_t b : number_of(mark(1))) section.push_back(b);
  section.insert(section.end(), {0xFE, 0xFF, '{'});
  EXPECT_TRUE(contains(file, spine));
  EXPECT_TRUE(contains(file, section));
  // A byte that is no tag is passed over.
  file.insert(file.end() - 1, 'A');
  // The stray byte sits just before the closing tag, and the restored chart must not change
  // because of it.
  write_file(file);
  build("");
  ASSERT_EQ(restore(), 1) << ::testing::PrintToString(reports());
  EXPECT_EQ(chart_of({}), before);
}

TEST_F(SavedFileTest, DoublesReadBackUnchanged) {
  build("klatt: @1 2 @2");
  // Values such as 0.1 and 1/3 have no exact binary form, so they match only if the file keeps
  // enough digits to give back the very same double.
  const double kValues[] = {0.1, 1.0 / 3.0, -2.5e-7, 123456789.125};
  for (double x : kValues) {
    set_klatt_hed_size(token_data(right_link(mark(1), Stream::klatt).token()), &x);
    save_tessel(path_.c_str());
    ASSERT_EQ(restore(), 1);
    Token* t = right_link(next_sync(tessel_state().left, Stream::klatt), Stream::klatt).token();
    ASSERT_NE(t, nullptr);
    double read = 0;
    // Copying the bytes works whatever the alignment of the field within the token data.
    std::memcpy(&read, get_klatt_hed_size(token_data(t)), sizeof read);
    EXPECT_EQ(read, x);
    // The restore replaced the tessel that mark(1) belonged to, so the next round needs a fresh
    // one.
    build("klatt: @1 2 @2");
  }
}

// The position just after the first occurrence of text (with its NUL) in the file.
std::size_t after_string(const Bytes& file, const char* text) {
  // The terminating NUL is part of the search, which keeps a name from matching the start of a
  // longer one. The name must be in the file: if it is not, the result lies past the end.
  const std::string needle(text, std::strlen(text) + 1);
  const auto at = std::search(file.begin(), file.end(), needle.begin(), needle.end());
  return static_cast<std::size_t>(at - file.begin()) + needle.size();
}

TEST_F(SavedFileTest, ABrokenFileLeavesAnEmptyTessel) {
  build("phone: @1 k @2 a @3 | Ms: @1 30 @3");
  save_tessel(path_.c_str());
  const Bytes good = read_file();
  Bytes eleven = good;
  // Changes the field count stored after the stream name, so the file no longer agrees with the
  // schema.
  eleven[after_string(good, "phone") + 1] = 11;
  Bytes header = good;
  header[0] = 'x';
  Bytes no_end = good;
  // Overwrites the closing 'y', leaving a file without its end.
  no_end.back() = '}';
  Bytes long_name = good;
  // Inserted right after the seven header bytes, so the first name in the schema becomes 120
  // characters longer.
  long_name.insert(long_name.begin() + 7, 120, 'n');
  struct Case {
    const Bytes* file;
    const char* report;
  } cases[] = {
      {&eleven, "is for a tessel with the wrong # fields"},
      {&header, "(10) is unreadable"},
      {&no_end, "(9) is unreadable"},
      {&long_name, "(1) is unreadable"},
  };
  for (const Case& c : cases) {
    build("phone: @1 k @2 a @3 | Ms: @1 30 @3");
    // A failed restore empties the tessel but has to keep this setting, which is checked below.
    set_nonseq_stream(Stream::inp, true);
    reports().clear();
    write_file(*c.file);
    EXPECT_EQ(restore(), 0) << c.report;
    EXPECT_TRUE(tessel_is_empty()) << c.report;
    EXPECT_EQ(tessel_state().nonseq_streams, stream_bit(Stream::inp)) << c.report;
    ASSERT_EQ(reports().size(), 1u) << c.report;
    EXPECT_NE(reports()[0].find(c.report), std::string::npos) << reports()[0];
  }
  reports().clear();
  // Neither path exists: the first is a missing file to read, the second a file to be created in a
  // missing directory. Each leaves a single report.
  EXPECT_EQ(restore_tessel((path_ + "-missing").c_str()), 0);
  save_tessel((path_ + "-missing/x").c_str());
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(reports()[0].rfind("TESLIO: Can't open file \"", 0), 0u);
  EXPECT_EQ(reports()[1].rfind("TESLIO: Can't open the file \"", 0), 0u);
}

// Every prefix of a saved file, and the file with any one byte replaced, restores to a tessel that
// holds only schema values, or to an empty one.
TEST_F(SavedFileTest, NoDamageMakesTheReaderStoreWhatTheSchemaDoesNotAllow) {
  for (bool spine : {false, true}) {
    tessel_state().spine_mode = spine;
    build("phone: @1 k @2 a @3 | word: @1 7 @3 | F1: @1 300 @2 @3 | Ms: @1 30 @2 50 @3");
    save_tessel(path_.c_str());
    const Bytes good = read_file();
    // Steps over the 14 bytes that follow the last stream name. The damage below starts 4 bytes
    // earlier, so it also hits the end of the schema.
    const std::size_t body = after_string(good, "Ms") + 2 + 1 + 4 * 2 + 3;  // past the schema
    // Covers each proper prefix from the empty file up. All of them lack the closing byte, so a
    // restore that succeeds here has accepted a cut file.
    for (std::size_t n = 0; n < good.size(); ++n) {
      write_file(Bytes(good.begin(), good.begin() + static_cast<long>(n)));
      ASSERT_EQ(restore(), 0) << n;
      ASSERT_TRUE(tessel_is_empty()) << n;
    }
    for (std::size_t at = body - 4; at < good.size(); ++at) {
      // Low numbers, the three bracket and bar tags and FF are tried at each position, as these
      // are the bytes most likely to be taken for structure.
      for (std::uint8_t b : {0x00, 0x01, 0x02, 0x7B, 0x7C, 0x7D, 0xFF}) {
        Bytes bad = good;
        bad[at] = b;
        write_file(bad);
        // Both results are allowed, because the new byte may equal the old one or make another
        // valid file. What matters is that a refused file leaves nothing and an accepted one only
        // legal values.
        if (restore() == 0) {
          ASSERT_TRUE(tessel_is_empty()) << at << " " << int(b);
        } else {
          ASSERT_TRUE(values_within_schema()) << at << " " << int(b);
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvan::testing
