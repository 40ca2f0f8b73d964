/*
 * Lays a word out as a tessel line, runs letter_to_sound over it and hands back the phone or
 * letter stream with its blanks taken out. The constructor points the rule variables at the word's
 * ends first, because run() passes the rule no arguments.
 */
#include "letters_fixture.h"

#include <algorithm>

#include "rules/words/word_rules.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"

namespace korvan::testing {
namespace {

std::string without_blanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

std::string root_line(std::string_view word) {
  std::string line = "inp: @1";
  for (char c : word) (line += ' ') += c;
  return line + " @9 | morph: @1 root @9";
}

LetterWord::LetterWord(std::string_view line) : tessel_(std::make_unique<TesselText>(line)) {
  vars().tessel_start = tessel_->mark(1);
  vars().word_left = tessel_->mark(1);
  vars().word_right = tessel_->mark(9);
  vars().root_left = tessel_->mark(1);
  vars().root_right = tessel_->mark(9);
}

int LetterWord::run() { return run_rule(letter_to_sound); }

std::string LetterWord::phones() const { return without_blanks(tessel_->read(Stream::phone)); }

std::string LetterWord::letters() const { return without_blanks(tessel_->read(Stream::inp)); }

std::string root_phones(std::string_view word) {
  LetterWord w(root_line(word));
  // A bad line or a failed rule comes back as text in parentheses, so a comparison with expected
  // phones fails and shows the cause.
  if (!w.ok()) return "(bad line: " + w.tessel().error() + ")";
  if (w.run() != kDone) return "(failed)";
  return w.phones();
}

}  // namespace korvan::testing
