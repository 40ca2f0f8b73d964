/*
 * Tests the link that carries text lines from the host to the engine and output back. The fixture
 * copies link_file_kind and sets its data to a new link, so the tests act as both sides:
 * link_put_input fills what read_line reads, and kind_.write fills what link_take_output takes.
 * Both directions share the one link but are checked separately.
 */
#include "engine/host_link.h"

#include <gtest/gtest.h>

#include <string>

namespace korvan {
namespace {

class HostLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    link_ = link_create();
    ASSERT_NE(link_, nullptr);
    kind_ = link_file_kind;
    kind_.data = link_;
    line_ = textbuf_create(0);
  }
  void TearDown() override {
    textbuf_free(line_);
    link_free(link_);
  }

  // The next line wordsin would read, or "<none>".
  std::string read_line() {
    textbuf_clear(line_);
    if (!kind_.read_line(&kind_, line_, nullptr)) return "<none>";
    return textbuf_data(line_);
  }
  std::string take(int max) {
    // One character is kept spare, so a maximum of 0 or less still has a valid buffer. The '#'
    // filling shows up in the result if count claims more than was written.
    std::string buffer(static_cast<std::size_t>(max > 0 ? max : 0) + 1, '#');
    int count = -1;
    EXPECT_EQ(link_take_output(link_, buffer.data(), max, &count), 1);
    return buffer.substr(0, static_cast<std::size_t>(count));
  }

  HostLink* link_ = nullptr;
  PhysicalFileKind kind_{};
  TextBuffer* line_ = nullptr;
};

TEST_F(HostLinkTest, LinesEndInABlankAndANewline) {
  struct Case {
    const char* text;
    std::string first, second;
  };
  // A blank is added only where the line lacks one, so "abc" and "abc \n" read alike. A lone
  // newline is a line of one blank, while an empty text gives no line at all.
  const Case cases[] = {
      {"abc", "abc \n", "<none>"},      {"abc \n", "abc \n", "<none>"}, {"", "<none>", "<none>"},
      {"one\ntwo", "one \n", "two \n"}, {"\n", " \n", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(link_put_input(link_, c.text), 1);
    EXPECT_EQ(read_line(), c.first);
    EXPECT_EQ(read_line(), c.second);
    EXPECT_EQ(kind_.at_end(&kind_), 1);
  }
}

TEST_F(HostLinkTest, NullTextKeepsWhatWaits) {
  link_put_input(link_, "left\nover");
  EXPECT_EQ(read_line(), "left \n");
  EXPECT_EQ(link_put_input(link_, nullptr), 1);
  EXPECT_EQ(kind_.at_end(&kind_), 0);
  EXPECT_EQ(read_line(), "over \n");
}

// Taking removes from the front: after "abc" is taken, "def" waits and "gh" joins behind it,
// giving "defgh".
TEST_F(HostLinkTest, OutputIsAQueue) {
  kind_.write(&kind_, "abcdef", true);
  EXPECT_EQ(take(3), "abc");
  kind_.write(&kind_, "gh", true);
  EXPECT_EQ(take(100), "defgh");
  EXPECT_EQ(take(10), "");
}

TEST_F(HostLinkTest, NegativeMaximumTakesNothing) {
  kind_.write(&kind_, "abc", true);
  char untouched[2] = {'x', 'y'};
  int count = 5;
  EXPECT_EQ(link_take_output(link_, untouched, -1, &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(untouched[0], 'x');
  // A null buffer takes nothing either, so "abc" is still whole for the last check.
  EXPECT_EQ(link_take_output(link_, nullptr, 3, &count), 1);
  EXPECT_EQ(take(3), "abc");
}

TEST_F(HostLinkTest, LongTranscriptionComesBackWhole) {
  // Longer than 65535, so a length held in 16 bits would cut it.
  const std::string text(70000, 'p');
  kind_.write(&kind_, text.c_str(), true);
  EXPECT_EQ(take(100000), text);
}

TEST(HostLinkFile, WithoutALinkNothingWorks) {
  PhysicalFileKind kind = link_file_kind;
  TextBuffer* line = textbuf_create(0);
  EXPECT_EQ(kind.open(&kind, FileMode::read), 0);
  EXPECT_EQ(kind.read_line(&kind, line, nullptr), 0);
  EXPECT_EQ(kind.write(&kind, "x", true), 0);
  // Without a link only the empty write succeeds, as it has nothing to store.
  EXPECT_EQ(kind.write(&kind, "", true), 1);
  EXPECT_EQ(kind.at_end(&kind), 1);
  EXPECT_EQ(link_take_output(nullptr, nullptr, 1, nullptr), 0);
  textbuf_free(line);
}

}  // namespace
}  // namespace korvan
