/*
 * Lays one word between blanks and pauses, runs a rule on it and gives back its phones, syllable
 * stress and word function as strings. The word and root marks start out around the same letters,
 * so a rule can run straight after construction. For each test the fixture empties the user
 * dictionary hook and afterwards restores the library's table.
 */
#include "names_fixture.h"

#include <algorithm>

#include "rules/words/pronounce_steps.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"

namespace korvan::testing {
namespace {

// The right mark is @9 whatever the word's length, so the constructor can find it without counting
// letters.
std::string line_of(std::string_view word, bool root) {
  std::string line = "inp: ' ' @1";
  for (char c : word) (line += ' ') += c;
  line += " @9 ' ' | word: @1 1(function=~funct) @9 | phone: # @1 @9 #";
  if (root) line += " | morph: @1 root @9";
  return line;
}

}  // namespace

NameWord::NameWord(std::string_view word, bool root)
    : tessel_(std::make_unique<TesselText>(line_of(word, root))) {
  vars().word_left = tessel_->mark(1);
  vars().word_right = tessel_->mark(9);
  vars().root_left = tessel_->mark(1);
  vars().root_right = tessel_->mark(9);
}

void NamesTest::SetUp() {
  ProcedureTest::SetUp();
  pronounce_steps().userdict_lookup = nullptr;
}

void NamesTest::TearDown() {
  reset_pronounce_steps();
  ProcedureTest::TearDown();
}

int NameWord::run(int (*procedure)()) { return run_rule(procedure); }

std::string NameWord::phones() const {
  std::string s = tessel_->read(Stream::phone);
  // Drops the blanks between symbols and the pauses at the edges: "# A b #" becomes "Ab".
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '#'; }), s.end());
  return s;
}

std::string NameWord::stress() const { return tessel_->read(Stream::syllable); }

std::string NameWord::function() const { return tessel_->read(Stream::word, Field::word_function); }

}  // namespace korvan::testing
