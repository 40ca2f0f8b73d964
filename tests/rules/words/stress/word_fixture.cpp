/*
 * Turns words written as morphs and letter groups into one line of notation, whose streams of
 * letters, morphs, phones, words and phrases share numbered marks. lay_words writes that line
 * through add_morph and add_group, has TesselText parse it, then points vars() at the first word.
 * The mark counter moves on by one per group, so a mark number means the same place in each
 * stream. set_values and syllables work on the word that vars() currently selects, so they need a
 * layout that succeeded.
 */
#include "word_fixture.h"

#include <sstream>
#include <vector>

#include "rules/words/syllab_marks.h"
#include "tessel/core/access.h"

namespace korvan::testing {
namespace {

// Static because the lookup is installed as a plain function and has no fixture to ask; TearDown
// empties it so that keys don't carry over to the next test.
std::map<WordSet, std::set<std::string>>& sets() {
  static std::map<WordSet, std::set<std::string>> the_sets;  // NOLINT: the fake lookup's data
  return the_sets;
}

int fake_lookup(WordSet set, Stream s, SyncMark* a, SyncMark* b) {
  char text[80];
  if (a == nullptr || b == nullptr || !get_stream_text(s, a, b, text, sizeof text)) return 0;
  auto it = sets().find(set);
  return it != sets().end() && it->second.count(text) != 0 ? 1 : 0;
}

std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> parts;
  for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep)) {
    parts.push_back(s.substr(0, at));
    s.remove_prefix(at + sep.size());
  }
  parts.push_back(s);
  return parts;
}

// Streams of the line being written, and the next mark number.
struct Line {
  std::ostringstream inp, morph, phone, word, phrase;
  int mark = 1;
};

void add_group(Line& l, std::string_view group) {
  std::size_t eq = group.find('=');
  std::string_view letters = group.substr(0, eq);
  std::string_view sounds = eq == std::string_view::npos ? letters : group.substr(eq + 1);
  // With "ll=l" at mark 4, the letters get "l l @5" and the phones "l @5"; with "e=" the phones
  // get only the mark.
  for (char c : letters) l.inp << c << ' ';
  for (char c : sounds) l.phone << c << ' ';
  ++l.mark;
  l.inp << '@' << l.mark << ' ';
  l.phone << '@' << l.mark << ' ';
}

void add_morph(Line& l, std::string_view morph) {
  std::size_t colon = morph.find(':');
  std::string_view kind = morph.substr(0, colon);
  l.morph << kind << ' ';
  std::istringstream groups{std::string(morph.substr(colon + 1))};
  for (std::string g; groups >> g;) add_group(l, g);
  l.morph << '@' << l.mark << ' ';
}

}  // namespace

void WordTest::SetUp() { set_word_set_lookup(fake_lookup); }

void WordTest::TearDown() {
  set_word_set_lookup(nullptr);
  sets().clear();
}

void WordTest::word_set(WordSet set, std::set<std::string> keys) { sets()[set] = std::move(keys); }

bool WordTest::lay(std::string_view layout, bool function, std::string_view before) {
  return lay_words({WordLayout{layout, function}}, -1, before);
}

bool WordTest::lay_words(std::initializer_list<WordLayout> words, int phrase_end_after,
                         std::string_view before) {
  Line l;
  l.inp << "@1 ";
  if (!before.empty()) {
    // These characters exist as letters only: the other streams start at mark 2, after them.
    for (char c : before) l.inp << c << ' ';
    l.mark = 2;
    l.inp << "@2 ";
  }
  word_marks_ = {l.mark};
  for (std::ostringstream* s : {&l.morph, &l.phone, &l.word, &l.phrase}) *s << '@' << l.mark << ' ';
  l.phrase << "1 ";
  int n = 0;
  for (const WordLayout& w : words) {
    for (std::string_view m : split(w.layout, " + ")) add_morph(l, m);
    ++n;
    l.word << n << (w.function ? "(function=funct)" : "(function=~funct)") << " @" << l.mark << ' ';
    word_marks_.push_back(l.mark);
    // n counts from 1 but phrase_end_after from 0; the default of -1 never matches, which leaves a
    // single phrase.
    if (n - 1 == phrase_end_after) l.phrase << '@' << l.mark << " 2 ";
  }
  l.phrase << '@' << l.mark;
  std::string line = "inp: " + l.inp.str() + "| morph: " + l.morph.str() +
                     "| phone: " + l.phone.str() + "| word: " + l.word.str() +
                     "| inton_phr: " + l.phrase.str();
  text_ = std::make_unique<TesselText>(line);
  EXPECT_TRUE(text_->ok()) << text_->error() << "\n" << line;
  if (!text_->ok()) return false;
  select_word(0);
  // The group spans all the words laid, and select_word leaves it alone when it moves to another
  // word.
  vars().group_left = word_start(0);
  vars().group_right = word_end(static_cast<int>(words.size()) - 1);
  return true;
}

SyncMark* WordTest::word_start(int i) const { return text_->mark(word_marks_[i]); }
SyncMark* WordTest::word_end(int i) const { return text_->mark(word_marks_[i + 1]); }

void WordTest::select_word(int i) {
  vars().word_left = word_start(i);
  vars().word_right = word_end(i);
  // The root is taken to be the whole word, affixes included; a test that needs narrower bounds
  // sets them afterwards.
  vars().root_left = word_start(i);
  vars().root_right = word_end(i);
}

std::string WordTest::syllables() const {
  std::string out;
  SyncMark* end = vars().word_right;
  for (TokenAt t = phone_after(vars().word_left); t && at_or_before(t.right(), end);
       t = next_phone(t)) {
    if (!out.empty() && gap_left_has(Stream::phone, t.left(), Stream::syllable)) out += '-';
    out += kPhoneNames[t.value()];
  }
  return out;
}

void WordTest::set_values(std::string_view values) {
  std::istringstream in{std::string(values)};
  SyncMark* s = on_right(Stream::syllable, vars().word_left);
  // Stops when either the values or the syllables run out; syllables left over are not written.
  for (int v; s != nullptr && in >> v; s = syllable_end_after(s)) {
    write_syllable(s, syllable_end_after(s), v);
  }
}

}  // namespace korvan::testing
