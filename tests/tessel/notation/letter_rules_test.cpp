// A table of letter rules run on roots built from a line: the rules of the letter c, and
// silent letters that take away the phones an earlier rule gave.
#include "tessel/notation/letter_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/tessel_text.h"
#include "tessel/core/access.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::TesselText;

constexpr LetterRule c_rules[] = {
    {.letters = "c", .after = "[eiy]", .phones = "/s/"},               // cent
    {.letters = "ck", .phones = "/k/"},                                // tack
    {.letters = "ch", .root_in = WordSet::ch_as_k, .phones = "/k/"},   // chorus
    {.letters = "ch", .root_in = WordSet::ch_as_sh, .phones = "/S/"},  // chef
    {.letters = "ch", .after = "[lr]", .phones = "/k/"},               // chlorine
    {.letters = "ch", .before = "te", .phones = "/k/"},                // tech
    {.letters = "ch", .phones = "/C/"},                                // church
    {.letters = "c", .phones = "/k/"},                                 // cat
};

// Roots whose c rules need a word set.
int fake_word_sets(WordSet set, Stream s, SyncMark* a, SyncMark* b) {
  char text[32];
  if (get_stream_text(s, a, b, text, sizeof text) == nullptr) return 0;
  if (set == WordSet::ch_as_k) return std::strcmp(text, "chorus") == 0;
  if (set == WordSet::ch_as_sh) return std::strcmp(text, "chef") == 0;
  return 0;
}

// The letter procedure of c, as a rule folder writes it.
int lts_c(Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  return proc.done(letter_rules(c_rules, l, r));
}

struct Row {
  const char* word;  // the root; its c is the one after '|'
  const char* phones;
  const char* rest;  // the letters after the consumed ones
};

// Builds "inp: @1 t e @2 c h @3 | morph: @1 root @3" from "te|ch" and runs lts_c at @2.
std::string run_c(const Row& row, std::string* rest) {
  std::string line = "inp: @1";
  for (const char* p = row.word; *p != '\0'; ++p) {
    line += *p == '|' ? std::string(" @2") : std::string(" ") + *p;
  }
  line += " @3 | morph: @1 root @3";
  TesselText t(line);
  if (!t.ok()) return t.error();
  vars().root_left = t.mark(1);
  vars().root_right = t.mark(3);
  std::string phones;
  run_rule([&] {
    Procedure top;
    Mark l, r;
    l = t.mark(2);
    if (lts_c(l, r) == kDone) {
      phones = t.read(Stream::phone);
      char text[32];
      if (r.get() == t.mark(3)) {
        rest->clear();
      } else {
        *rest = get_stream_text(Stream::inp, r, t.mark(3), text, sizeof text) ? text : "?";
      }
    }
    return top.done(kDone);
  });
  return phones;
}

TEST(LetterRules, TheRulesOfCFirstMatchWins) {
  set_word_set_lookup(fake_word_sets);
  const Row rows[] = {
      {"|cent", "s", "ent"},    {"ta|ck", "k", ""},           {"|chorus", "k", "orus"},
      {"|chef", "S", "ef"},     {"|chlorine", "k", "lorine"}, {"te|ch", "k", ""},
      {"|church", "C", "urch"}, {"|cat", "k", "at"},
  };
  for (const Row& row : rows) {
    std::string rest;
    EXPECT_EQ(run_c(row, &rest), row.phones) << row.word;
    EXPECT_EQ(rest, row.rest) << row.word;
  }
  set_word_set_lookup(nullptr);
  std::string rest;
  EXPECT_EQ(run_c({"|chef", "", ""}, &rest), "C") << "no word sets: the default ch";
}

TEST(LetterRules, ContextStopsAtTheMorphMark) {
  // "ch" before an l across a morph mark is not the ch of chlorine.
  TesselText t("inp: @1 c h @2 l y @3 | morph: @1 root @2 suf @3");
  ASSERT_TRUE(t.ok()) << t.error();
  run_rule([&] {
    Procedure top;
    Mark l, r;
    l = t.mark(1);
    EXPECT_EQ(lts_c(l, r), kDone);
    EXPECT_EQ(r.get(), t.mark(2));
    return top.done(kDone);
  });
  EXPECT_EQ(t.read(Stream::phone), "C");
}

constexpr LetterRule gh_rules[] = {
    {.letters = "gh", .after = "(t|$)", .phones = ""},  // night: the g's phone goes too
    {.letters = "h", .phones = "/h/"},
};

TEST(LetterRules, SilentLettersRemoveEarlierPhones) {
  TesselText t("inp: @1 n i @2 g @3 h t @4 | morph: @1 root @4 | phone: @2 g @3");
  ASSERT_TRUE(t.ok()) << t.error();
  run_rule([&] {
    Procedure proc{Stream::morph};
    Mark r;
    EXPECT_EQ(letter_rules(gh_rules, t.mark(2), r), kDone);
    EXPECT_NE(r.get(), nullptr);
    EXPECT_EQ(letter_rules(gh_rules, t.mark(4), r), kFailed);  // no letter left at the end
    return proc.done(kDone);
  });
  EXPECT_EQ(t.read(Stream::phone), "");
  EXPECT_TRUE(is_defined(t.mark(2), Stream::phone));
}

}  // namespace
}  // namespace korvan
