/*
 * Replaces the dictionary lookups and the pronunciation stages with fakes that consult one
 * lexicon, so a test decides what is known and can see which stages ran. SetUp creates the lexicon
 * before it installs the fakes, because they dereference the file-wide pointer; TearDown takes the
 * hooks out before deleting it. In between, a test fills the lexicon, lays a word, runs a rule and
 * reads the outcome back through the string dumps.
 */
#include "morph_fixture.h"

#include "dict/word_dicts.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/core/access.h"
#include "tessel/core/symbols.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// The hooks are plain function pointers and carry no object, so the fakes reach their data through
// this pointer. It is set only between SetUp and TearDown, and no fake may run outside that span.
FakeLexicon* the_lexicon = nullptr;

// The whole span has to equal a listed entry: "hope" in a list does not match the span "hopeful".
// A null mark is a miss.
bool knows(const std::set<std::string>& list, SyncMark* a, SyncMark* b) {
  return a != nullptr && b != nullptr && list.count(span_text(a, b)) != 0;
}

// A set the test never filled answers 0. The lookup uses find, so asking about a set does not add
// an empty entry to the map.
int fake_set(WordSet set, Stream, SyncMark* a, SyncMark* b) {
  auto it = the_lexicon->sets.find(set);
  return it != the_lexicon->sets.end() && knows(it->second, a, b) ? 1 : 0;
}

int fake_words(PointerVar& l, SyncMark* r) {
  return knows(the_lexicon->words, l.mark, r) ? kDone : kFailed;
}

int fake_roots(PointerVar& l, SyncMark* r) {
  return knows(the_lexicon->roots, l.mark, r) ? kDone : kFailed;
}

int fake_prefix(SyncMark* l, SyncMark* r) {
  if (!knows(the_lexicon->prefixes, l, r)) return kFailed;
  // Every listed prefix gets the same single phone, which is why a dump shows "x" for it whatever
  // its letters are.
  write(Stream::phone, span(l, r), "/x/");
  return kDone;
}

int fake_suffix(SyncMark* l, SyncMark* r, int mode) {
  if (!knows(the_lexicon->suffixes, l, r)) return kFailed;
  // Only a hit in the phones mode raises the flag; in other modes the caller learns of the hit
  // from the return value alone.
  if (mode == kSuffixPhones) vars().suffix_found = 1;
  return kDone;
}

// Replaces the letters by the translation, as the user dictionary does.
int fake_userdict(IntVar*, PointerVar* l, PointerVar* r) {
  // The key is read before the letters are erased. Unlike the other fakes, this one answers 0 for
  // a hit and 1 for a miss.
  auto it = the_lexicon->rootdict.find(span_text(l->mark, r->mark));
  if (it == the_lexicon->rootdict.end()) return 1;
  erase(Stream::inp, span(l->mark, r->mark));
  insert_symbols(Stream::inp, r->mark, it->second.c_str());
  return 0;
}

// The entry names the driver's current word, taken from the word marks and not from a stage's
// arguments, for example "syllabify:ab".
void record(const char* stage) {
  the_lexicon->calls.push_back(std::string(stage) + ":" +
                               span_text(vars().word_left, vars().word_right));
}

// N gives each stage a function of its own, since a bare function pointer could not say which
// stage was called. It indexes kNames, so the order there and the numbers in install_fakes must
// change together.
template <int N>
int record_stage() {
  static constexpr const char* kNames[] = {"letters", "syllabify", "spr_stress", "assign_stress",
                                           "split",   "reduce",    "spanish"};
  record(kNames[N]);
  // The syllabify fake lays no syllables, so it supplies the count from the lexicon itself.
  if (N == 1) vars().syllable_count = the_lexicon->syllables;
  return kDone;
}

int fake_functwords(SyncMark* l, SyncMark* r) {
  if (!knows(the_lexicon->functwords, l, r)) return kFailed;
  record("functwords");
  return kDone;
}

void install_fakes() {
  PronounceSteps& s = pronounce_steps();
  s.lookup_functwords = fake_functwords;
  s.lookup_words = fake_words;
  s.lookup_roots1 = fake_roots;
  s.lookup_roots2 = nullptr;
  s.lookup_pnames = nullptr;
  s.lookup_prod_prefixes = fake_prefix;
  s.lookup_ess_suffix = nullptr;
  s.lookup_suffixes = fake_suffix;
  s.split_compound = nullptr;
  s.split_compound_by_sets = nullptr;
  s.userdict_lookup = fake_userdict;
  s.letter_to_sound = record_stage<0>;
  s.syllabify = record_stage<1>;
  s.spr_stress = record_stage<2>;
  s.assign_stress = record_stage<3>;
  s.run_phone_split = record_stage<4>;
  s.reduce_function_word = record_stage<5>;
  s.spanish_name_rules = record_stage<6>;
  s.romanized_name_rules = nullptr;
  s.slavic_name_rules = nullptr;
  s.simple_letter_rules = nullptr;
}

// "Newman" becomes "inp: @1 n(letcase=upper) e w m a n @2 | word: @1 1 @2". Hyphens and
// apostrophes pass through as they are.
std::string inp_line(std::string_view text) {
  std::string line = "inp: @1";
  // A capital reaches the word rules as its lower-case letter marked upper case.
  for (char c : text) {
    line += ' ';
    if (c >= 'A' && c <= 'Z') {
      line += static_cast<char>(c - 'A' + 'a');
      line += "(letcase=upper)";
    } else {
      line += c;
    }
  }
  return line + " @2 | word: @1 1 @2";
}

}  // namespace

std::string span_text(SyncMark* a, SyncMark* b) {
  std::string out;
  // An undefined left mark gives an empty string before the token walk begins. Letter case is not
  // part of the result, so "Newman" reads "newman" and lexicon entries must be lower case.
  if (a == nullptr || b == nullptr || !is_defined(a, Stream::inp)) return out;
  for (TokenAt t : tokens(Stream::inp, a, b)) out += kInpNames[t.value()];
  return out;
}

void MorphTest::SetUp() {
  the_lexicon = new FakeLexicon();
  reset_pronounce_steps();
  install_fakes();
  set_word_set_lookup(fake_set);
}

void MorphTest::TearDown() {
  set_word_set_lookup(nullptr);
  reset_pronounce_steps();
  delete the_lexicon;
  the_lexicon = nullptr;
}

FakeLexicon& MorphTest::lexicon() { return *the_lexicon; }

void MorphTest::lay_word(std::string_view text) {
  tessel_ = std::make_unique<TesselText>(inp_line(text));
  // A failed assertion leaves only this function, not the calling test, and the four marks below
  // then keep their former values.
  ASSERT_TRUE(tessel_->ok()) << tessel_->error();
  RuleVars& v = vars();
  v.word_left = word_start();
  v.word_right = word_end();
  v.root_left = word_start();
  v.root_right = word_end();
}

std::string MorphTest::letters() const { return span_text(word_start(), word_end()); }

std::string MorphTest::morphs() const {
  std::string out;
  for (TokenAt m : tokens(Stream::morph, left_end(), right_end())) {
    if (!out.empty()) out += ' ';
    out += span_text(m.left(), m.right()) + ":" + kMorphNames[m.value()];
  }
  return out;
}

std::string MorphTest::phones() const {
  std::string out;
  for (TokenAt m : tokens(Stream::morph, left_end(), right_end())) {
    // The bar is written before the check for phones, so a morph without phones still counts: two
    // bare morphs give "||".
    out += '|';
    if (!is_defined(m.left(), Stream::phone) || !is_defined(m.right(), Stream::phone)) continue;
    std::string ph;
    for (TokenAt p : tokens(Stream::phone, m.left(), m.right())) {
      if (!ph.empty()) ph += ' ';
      ph += kPhoneNames[p.value()];
    }
    out += ph;
  }
  return out;
}

}  // namespace korvan::testing
