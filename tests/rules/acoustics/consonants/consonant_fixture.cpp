/*
 * Turns a short list of phones into a timed line, runs the consonant rules over the tessel laid
 * from it, and prints the resulting tracks as text to compare. The rules take their inputs from
 * the shared vars(), so a phone must be bound before its rules run. Reported errors gather in one
 * file-wide list that each new Word clears, so two live Words show the same errors.
 */
#include "rules/acoustics/consonants/consonant_fixture.h"

#include <initializer_list>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/consonant_rules.h"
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

bool is_vowel(std::string_view phone) {
  // Looks at the first letter only, so a phone with fields after it still counts; the item must
  // not be empty, so phones are parted by single blanks.
  return std::string_view("iIeEAXHxRauUocYWO").find(phone.front()) != std::string_view::npos;
}

void append(std::string& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view p : parts) out += p;
}

}  // namespace

// For "p a" the Ms part becomes "@1 0 60 0 @2 20 @3 100 @4", and the word and its syllable end at
// @4.
std::string timed_word(std::string_view phones, Durations d) {
  std::string phone = "phone:", ms = "Ms:", syllable = "syllable:", nucleus = "nucleus:";
  int count = 0;
  int word_end = 0;
  std::string stress = "1";
  bool in_syllable = false;
  while (!phones.empty()) {
    const std::size_t blank = phones.find(' ');
    const std::string_view item = phones.substr(0, blank);
    phones = blank == std::string_view::npos ? std::string_view() : phones.substr(blank + 1);
    // A dot item takes no marks; it only sets the stress and makes the next phone open a syllable.
    if (item.front() == '.') {
      stress = item.size() > 1 ? std::string(item.substr(1)) : "1";
      in_syllable = false;
      continue;
    }
    const std::string left = " @" + std::to_string(2 * count + 1);
    const std::string right = " @" + std::to_string(2 * count + 2);
    if (count > 0) append(ms, {" ", std::to_string(d.transition)});
    append(phone, {left, " ", item, right});
    const bool pause = item == "#";
    if (pause || is_vowel(item)) {
      append(ms, {left, " ", std::to_string(pause ? d.pause : d.vowel), right});
    } else {
      append(ms, {left, " 0 ", std::to_string(d.consonant), " 0", right});
    }
    if (is_vowel(item)) append(nucleus, {left, " nuc", right});
    // Holds only until the first pause: in "a # a" word_end stays 2 while count reaches 2, so the
    // last phone lies outside the word.
    if (!pause && word_end == 2 * count) {
      word_end = 2 * count + 2;
      if (!in_syllable) append(syllable, {left, " ", stress});
      in_syllable = true;
    }
    ++count;
  }
  std::string line;
  append(line, {phone, " | ", ms, " | ", syllable, " @", std::to_string(word_end), " | ", nucleus,
                " | word: @1 1 @", std::to_string(word_end), " | inton_phr: @1 1 @",
                std::to_string(2 * count)});
  return line;
}

// text_ is laid before this body runs, so errors() leaves out anything reported during laying.
Word::Word(std::string_view line) : text_(line) {
  reset_error_reporting();
  set_error_callback(record_error);
  reported.lines.clear();
}

int Word::pass(int from, int to) { return run_rule(consonant_targets_pass, mark(from), mark(to)); }

int Word::pass_word() {
  TokenAt word = token_right(Stream::word, vars().tessel_start);
  if (!word) return kFailed;
  return run_rule(consonant_targets_pass, word.left(), word.right());
}

void Word::bind_phone(int a, int b) {
  RuleVars& v = vars();
  v.phone_left = mark(a);
  v.phone_right = mark(b);
  // For a consonant's 0 60 0 these are the inner edges of the two zero tokens; a vowel's single
  // token gives its own end and start.
  if (TokenAt first = token_right(Stream::Ms, mark(a))) v.onset_transition_end = first.right();
  if (TokenAt last = token_left(Stream::Ms, mark(b))) v.offset_transition_start = last.left();
  // -1 marks a target as unset; without this, the previous phone's targets would shape this one's
  // tracks.
  for (Int* t : {&v.f1_onset, &v.f1_offset, &v.f2_onset, &v.f2_offset, &v.f3_onset, &v.f3_offset,
                 &v.f4_onset, &v.f4_offset, &v.f5_onset, &v.f5_offset}) {
    *t = -1;
  }
}

void Word::treat(int a, int b) {
  bind_phone(a, b);
  // Sets the targets that formant_tracks then reads, so the order matters.
  run_rule(consonant_acoustics);
  run_rule(formant_tracks);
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
