// A tessel written as one line of text, and read back as text, for tests.
//
//   TesselText t("inp: @1 c h e f @2 | morph: @1 root @2");
//   ... run a rule ...
//   EXPECT_EQ(t.read(Stream::phone), "S E f");
//
// The line lists streams separated by '|', each as "name: items". An item "@n" (n a number) names
// a sync mark; the same name in two streams is the same mark, and numbers must rise from left
// to right. Any other item is a token, written as the stream shows its values ("root", "30", "s",
// "' '" for a blank character), optionally followed by fields: "t(transition=asp,stress=stress0)".
// A stream that starts (ends) with a token starts at the tessel's left (ends at its right) end;
// two tokens without a number between them get a new mark of their own.
//
// Making a TesselText starts the tessel, the rule machine and the rule variables afresh.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan::testing {

class TesselText {
 public:
  explicit TesselText(std::string_view line);

  // Whether the whole line was understood and built; error() says what failed.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // The mark named n in the line; null when there is none.
  SyncMark* mark(int n) const;

  // The stream's tokens, separated by blanks. With marks, every mark of the stream is shown too:
  // a named one as its number, any other as '.'.
  std::string read(Stream s, bool with_marks = false) const;
  // Field f of each token, separated by blanks.
  std::string read(Stream s, Field f) const;

 private:
  bool build_stream(Stream s, std::string_view items);
  SyncMark* place_mark(Stream s, int id, SyncMark* after);
  bool add_token(Stream s, SyncMark* a, SyncMark* b, std::string_view item);
  bool fail(std::string message);
  int name_of(const SyncMark* m) const;

  std::map<int, SyncMark*> marks_;
  std::string error_;
};

// Starts the tessel, the rule machine and the rule variables afresh (TesselText does it too).
void reset_tessel_runtime();

}  // namespace korvan::testing
