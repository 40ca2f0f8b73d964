#include "rules/acoustics/consonants/consonant_fixture.h"

#include "rules/acoustics/acoustics.h"
#include "tessel/io/error.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// What the rules reported; a rule that meets only ranges it can form reports nothing.
struct ReportedErrors {
  std::vector<std::string> lines;
};
ReportedErrors reported;

void record_error(const char* tag, const char* message) {
  reported.lines.push_back(std::string(tag) + ": " + message);
}

}  // namespace

Word::Word(std::string_view line) : text_(line) {
  reset_error_reporting();
  set_error_callback(record_error);
  reported.lines.clear();
}

int Word::pass(int from, int to) { return run_rule(consonant_targets_pass, mark(from), mark(to)); }

void Word::bind_phone(int a, int b) {
  RuleVars& v = vars();
  v.phone_left = mark(a);
  v.phone_right = mark(b);
  if (TokenAt first = token_right(Stream::Ms, mark(a))) v.onset_transition_end = first.right();
  if (TokenAt last = token_left(Stream::Ms, mark(b))) v.offset_transition_start = last.left();
  for (Int* t : {&v.f1_onset, &v.f1_offset, &v.f2_onset, &v.f2_offset, &v.f3_onset, &v.f3_offset,
                 &v.f4_onset, &v.f4_offset, &v.f5_onset, &v.f5_offset}) {
    *t = -1;
  }
}

std::string Word::track(Stream s) const {
  std::string out;
  SyncMark* origin = mark(1);
  for (TokenAt t : tokens(s, vars().tessel_start, nullptr)) {
    if (!out.empty()) out += ' ';
    out += std::to_string(t.value()) + "[" + std::to_string(duration(origin, t.left())) + "-" +
           std::to_string(duration(origin, t.right())) + "]";
  }
  return out;
}

const std::vector<std::string>& Word::errors() const { return reported.lines; }

}  // namespace korvan::testing
