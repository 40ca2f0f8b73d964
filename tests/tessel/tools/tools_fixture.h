// The time fixture with a logical file whose output a test reads back.
#pragma once

#include <string>

#include "../time/time_fixture.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/abort.h"
#include "tessel/time/runtime_start.h"

namespace korvan::testing {

// Routes a logical file into a memory buffer: a test passes lfile() to the code it checks and
// reads the result with output(), and clear_output() empties the buffer between checks.
class ToolsTest : public TimeTest {
 protected:
  void SetUp() override {
    TimeTest::SetUp();
    lfile_reset();
    ASSERT_EQ(init_runtime(0, nullptr, nullptr), 1);
    out_ = textbuf_create(0);
    lfile_ = lfile_find("varout");
    ASSERT_TRUE(lfile_assign(lfile_, "out", textbuf_file_kind, out_, FileMode::write));
    ASSERT_TRUE(lfile_open("varout", FileMode::write));
  }
  void TearDown() override {
    // out_ was assigned to the logical file in SetUp, so the files are reset before the buffer is
    // freed.
    lfile_reset();
    textbuf_free(out_);
    clear_abort();
    TimeTest::TearDown();
  }

  int lfile() const { return lfile_; }
  std::string output() const { return textbuf_data(out_); }
  void clear_output() { textbuf_clear(out_); }

 private:
  TextBuffer* out_ = nullptr;
  int lfile_ = -1;
};

}  // namespace korvan::testing
