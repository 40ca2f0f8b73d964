#include "word_text.h"

#include "dict/word_callbacks.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// Spaces separate the tokens of a tessel line, so a blank in the text must be quoted to count as a
// character.
std::string token_of(char c) { return c == ' ' ? std::string(" ' '") : std::string(" ") + c; }

int fake_root_lookup(PointerVar&, SyncMark*) {
  callback_log().push_back("root_lookup");
  return kFailed;
}

int fake_syllable_vowel(SyncMark* p, PointerVar& a, PointerVar& b) {
  callback_log().push_back("syllable_vowel");
  TokenAt s = token_left(Stream::syllable, p);
  // With no syllable token to the left, both marks stay as the caller had them and the call still
  // reports kDone.
  if (s) {
    a.mark = s.left();
    b.mark = s.right();
  }
  return kDone;
}

// The rule table's entries take no name to log, so the name is a template argument and each name
// yields a function of its own.
template <const char* Name>
int logged() {
  callback_log().push_back(Name);
  return kDone;
}

// Writes the value on the syllable it is given, so that a test sees where the stress went.
template <const char* Name>
int logged_stress(int value, SyncMark* a, SyncMark* b) {
  callback_log().push_back(std::string(Name) + " " + std::to_string(value));
  // Without both marks there is no span to write on, and the call is only logged.
  if (a != nullptr && b != nullptr) write(Stream::syllable, span(a, b), value);
  return kDone;
}

int logged_mark_suffix(PointerVar&) {
  callback_log().push_back("mark_suffix");
  // Reports failure, as the fakes for restore_y_stem and root_lookup do, while the remaining ones
  // return kDone.
  return kFailed;
}

int logged_restore_y(SyncMark*) {
  callback_log().push_back("restore_y_stem");
  return kFailed;
}

// Named arrays because a string literal cannot be a template argument; a constexpr array at
// namespace scope can.
constexpr char kEsStem[] = "es_stem";
constexpr char kReduce[] = "reduce_vowels";
constexpr char kNuclei[] = "mark_nuclei";
constexpr char kPhoneStress[] = "phone_stress";
constexpr char kPlace[] = "set_syllable_stress";
constexpr char kWeighted[] = "set_stress_weighted_skip";

}  // namespace

WordText::WordText(std::string_view text, int current, std::string_view more) {
  std::string inp = "inp:";
  std::string word = "word:";
  int n = 0;
  int words = 0;
  bool in_word = false;
  // Runs one step past the end with an imagined blank, which closes a word that reaches the end of
  // the text. The loop then stops before that blank is added. "ab|cd" becomes "inp: @1 a b @2 c d
  // @3 | word: @1 1 @3", and word_marks_ holds 1 and 3.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : ' ';
    bool blank = c == ' ' || c == ',' || c == '.' || c == '?';
    if (in_word && blank) {  // the word ends
      inp += " @" + std::to_string(++n);
      word += " @" + std::to_string(n);
      word_marks_.push_back(n);
      in_word = false;
    } else if (!in_word && !blank) {
      inp += " @" + std::to_string(++n);
      word += " @" + std::to_string(n) + " " + std::to_string(++words);
      word_marks_.push_back(n);
      in_word = true;
    }
    if (i == text.size()) break;
    // The bar is no blank, so at the start of a text it opens the word and then adds its own mark:
    // "|tuesday" has marks 1 and 2 side by side before the t.
    if (c == '|') {
      inp += " @" + std::to_string(++n);
      continue;
    }
    inp += token_of(c);
  }
  std::string line = inp + " | " + word;
  if (!more.empty()) line += " | " + std::string(more);
  tessel_ = std::make_unique<TesselText>(line);
  // After a parse error, or for a text without words, the rule variables keep their earlier
  // values. Tests check ok() before they rely on the marks.
  if (!tessel_->ok() || word_marks_.empty()) return;
  // These variables are shared by every text, so building a second one turns them away from the
  // first.
  RuleVars& v = vars();
  v.tessel_start = mark(1);
  v.utterance_start = mark(1);
  v.text_scan_mark = mark(1);
  v.input_start = mark(n);
  // current must be the index of a word in the text, since the list of word marks is read without
  // a range check.
  v.word_left = word_left(current);
  v.word_right = word_right(current);
  v.root_left = word_left(current);
  v.root_right = word_right(current);
  v.word_template.set(Field::word_stress_level, -1);  // as the word variables are reset
  v.word_template.set(Field::word_function, Function::not_funct);
}

std::vector<std::string>& callback_log() {
  static std::vector<std::string> log;  // test support only
  return log;
}

void install_fake_word_rules() {
  WordCallbacks& c = word_callbacks();
  c.root_lookup = fake_root_lookup;
  c.es_stem = logged<kEsStem>;
  c.mark_suffix = logged_mark_suffix;
  c.restore_y_stem = logged_restore_y;
  c.syllable_vowel = fake_syllable_vowel;
  c.set_syllable_stress = logged_stress<kPlace>;
  c.set_stress_weighted_skip = logged_stress<kWeighted>;
  c.reduce_vowels = logged<kReduce>;
  c.mark_nuclei = logged<kNuclei>;
  c.phone_stress = logged<kPhoneStress>;
}

void WordDictTest::SetUp() {
  ProcedureTest::SetUp();
  // The log is a static that lives as long as the program, so entries of the test before would
  // otherwise still be in it.
  callback_log().clear();
  install_fake_word_rules();
}

void WordDictTest::TearDown() {
  // An empty table takes the place of the fakes, so they do not stay installed for tests that use
  // another fixture.
  word_callbacks() = WordCallbacks{};
  ProcedureTest::TearDown();
}

}  // namespace korvan::testing
