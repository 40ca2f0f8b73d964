#include "engine/phoneme_output.h"

#include <algorithm>
#include <cstdint>

#include "engine/engine_vars.h"
#include "engine/tessel_steps.h"
#include "tessel/core/marks.h"
#include "tessel/io/logical_file.h"
#include "tessel/notation/rules.h"
#include "tessel/notation/walk.h"

namespace korvan {
namespace {

struct PhonemeCollector {
  std::string text;    // the sentence so far
  int words_done = 0;  // number of the last word collected
  bool first = true;   // no word written yet: the next one has no blank before it
};

PhonemeCollector the_collector;

PhonemeCollector& collector() { return the_collector; }

std::uint8_t phone_of(const Token* t) {
  return *get_phone_name(const_cast<std::uint8_t*>(token_data(t)));
}
bool is_phone(const Token* t, Phone p) {
  return t != nullptr && phone_of(t) == static_cast<std::uint8_t>(p);
}
std::uint8_t field(const Token* t, std::uint8_t* (*get)(std::uint8_t*)) {
  return *get(const_cast<std::uint8_t*>(token_data(t)));
}

char symbol(std::uint8_t phone) { return kPhoneNames[phone][0]; }

// A sync mark of s lies in m's gap of the phone stream.
bool gap_has(SyncMark* m, Stream s) {
  return gap_right_has(Stream::phone, gap_start(m, Stream::phone), s);
}

// root_right lies one or more phones after `next`, before the word's end.
bool root_end_after(const Token* next, const SyncMark* word_end) {
  const SyncMark* root_right = vars().root_right;
  if (root_right == nullptr) return false;
  for (Token* t = token_between(Stream::phone, next->right, word_end); t != nullptr;
       t = token_between(Stream::phone, t->right, word_end)) {
    for (SyncMark* m = gap_start(t->right, Stream::phone); m != nullptr;
         m = next_empty_mark(Stream::phone, m)) {
      if (m == root_right) return true;
    }
  }
  return false;
}

// An s that is voiced before a voiced consonant inside a stressed root ("cosmic").
bool voiced_s(const Token* p, const Token* next, const SyncMark* word_end, int stress) {
  if (stress != 1 || next == nullptr || gap_has(p->left, Stream::morph) ||
      gap_has(p->right, Stream::morph)) {
    return false;
  }
  const bool voiced = field(next, get_phone_voicing) == static_cast<std::uint8_t>(Voicing::voic);
  const bool vowel = field(next, get_phone_class) == static_cast<std::uint8_t>(PhoneClass::vow);
  return voiced && !vowel && root_end_after(next, word_end);
}

// The symbol of a pair written as one phone (a y is "Y"), or 0.
char pair_symbol(std::uint8_t p, std::uint8_t next) {
  using P = Phone;
  auto is = [](std::uint8_t v, P q) { return v == static_cast<std::uint8_t>(q); };
  if (is(p, P::a) && is(next, P::w)) return 'W';
  if (is(p, P::a) && is(next, P::y)) return 'Y';
  if (is(p, P::c) && is(next, P::y)) return 'O';
  if (is(p, P::t) && is(next, P::S)) return 'C';
  if (is(p, P::d) && is(next, P::Z)) return 'J';
  return 0;
}

// One phone, and the one after it when the two are written as one; returns the last taken.
Token* write_phone(std::string& out, Token* p, Token* next, bool first_of_syllable,
                   const SyncMark* syllable_left, const SyncMark* word_end, int stress) {
  if (first_of_syllable &&
      is_phone(token_ending_at(Stream::phone,
                               gap_start(const_cast<SyncMark*>(syllable_left), Stream::phone)),
               Phone::h)) {
    out += 'h';
  }
  const std::uint8_t ghost = field(p, get_phone_diaph_ghost);
  if (ghost == static_cast<std::uint8_t>(DiaphGhost::h)) out += 'h';
  const std::uint8_t v = phone_of(p);
  if (v == static_cast<std::uint8_t>(Phone::glottal_stop)) {
    out += 't';
    return p;
  }
  if (next != nullptr) {
    if (const char c = pair_symbol(v, phone_of(next)); c != 0) {
      out += c;
      return next;
    }
  }
  if (v == static_cast<std::uint8_t>(Phone::F)) {
    // The t or d the flap stands for; a flap typed in brackets stands for none and is itself.
    const bool stands_for_stop = ghost == static_cast<std::uint8_t>(DiaphGhost::t) ||
                                 ghost == static_cast<std::uint8_t>(DiaphGhost::d);
    out += stands_for_stop ? kDiaphGhostNames[ghost][0] : symbol(v);
  } else if (v == static_cast<std::uint8_t>(Phone::n) && next != nullptr &&
             field(next, get_phone_place_of_artic) == static_cast<std::uint8_t>(Place::vel)) {
    out += 'G';
  } else if (v == static_cast<std::uint8_t>(Phone::s) && voiced_s(p, next, word_end, stress)) {
    out += 'z';
  } else {
    out += symbol(v);
  }
  return p;
}

char stress_digit(int stress) { return stress == 1 ? '1' : stress == 2 ? '2' : '0'; }

void write_word(std::string& out, const Token* word) {
  out += '[';
  for (TokenAt syl :
       tokens(Stream::syllable, nearest_right(Stream::syllable, word->left), word->right)) {
    const int stress = field_value<std::int16_t>(get_syllable_name(syl.record()));
    out += stress_digit(stress);
    bool first = true;
    for (Token* p =
             token_between(Stream::phone, nearest_right(Stream::phone, syl.left()), syl.right());
         p != nullptr;) {
      Token* next = token_between(Stream::phone, p->right, syl.right());
      Token* taken = write_phone(out, p, next, first, syl.left(), word->right, stress);
      first = false;
      p = token_between(Stream::phone, taken->right, syl.right());
    }
  }
  out += ']';
}

bool is_punctuation(const Token* t) {
  const std::uint8_t c = inp_value(t);
  const std::uint8_t type = field(t, get_inp_character_type);
  return type == static_cast<std::uint8_t>(CharacterType::punct) ||
         c == static_cast<std::uint8_t>(InpChar::double_quote) ||
         c == static_cast<std::uint8_t>(InpChar::apostrophe) ||
         c == static_cast<std::uint8_t>(InpChar::space);
}

// The punctuation read at the end of the phrase that ends at q. The full stop the driver added
// to finish the text is not the host's, and is left out. The sentence's text ends at
// text_scan_mark: what lies behind it was read ahead for the next sentence, in the same gap of
// the phrase stream while that sentence has no phrase yet, and its punctuation is not this
// phrase's.
void write_punctuation(std::string& out, SyncMark* q) {
  SyncMark* end = gap_end(q, Stream::inton_phr);
  SyncMark* text_end = vars().text_scan_mark;
  for (TokenAt t : tokens(Stream::inp, q, end)) {
    if (text_end != nullptr &&
        gap_start(t.left(), Stream::inp) == gap_start(text_end, Stream::inp)) {
      break;
    }
    const std::uint8_t c = inp_value(t.token);
    if (!is_punctuation(t.token)) continue;
    if (c == static_cast<std::uint8_t>(InpChar::period) && vars().phonemes_pending == 1) continue;
    out += kInpNames[c][0];
  }
}

int word_number(const Token* w) {
  return field_value<std::int16_t>(get_word_name(const_cast<std::uint8_t*>(token_data(w))));
}

// w starts where `to` is (or to is not in the word stream and w lies beyond everything).
bool starts_at(Token* w, SyncMark* to) {
  return is_defined(to, Stream::word) &&
         gap_end(w->left, Stream::word) == gap_end(to, Stream::word);
}

// Where the transcription of a sentence has got to: the phrase, and the word-stream mark in it
// from which its words go on (null: from the phrase's start).
struct CollectPlace {
  SyncMark* phrase;
  SyncMark* word;
};

// Phrase by phrase from `at`, the words before `to` numbered above `after`, and each finished
// phrase's punctuation after its last word; `at` moves to where the next call goes on.
void transcribe(std::string& out, CollectPlace& at, SyncMark* to, int after, bool& first) {
  RuleVars& v = vars();
  for (TokenAt phrase : tokens(Stream::inton_phr, at.phrase, v.tessel_end)) {
    SyncMark* from = at.word != nullptr && is_defined(at.word, Stream::word)
                         ? at.word
                         : nearest_right(Stream::word, phrase.left());
    for (Token* w = token_between(Stream::word, from, phrase.right()); w != nullptr;
         w = token_between(Stream::word, w->right, phrase.right())) {
      if (starts_at(w, to)) {
        at = {phrase.left(), w->left};
        return;
      }
      if (word_number(w) <= after) continue;
      if (!first) out += ' ';
      first = false;
      write_word(out, w);
    }
    write_punctuation(out, phrase.right());
    at = {phrase.right(), nullptr};
    if (phrase.right() == to) return;
  }
}

}  // namespace

int collect_phonemes(SyncMark* to) {
  PhonemeCollector& c = collector();
  EngineVars& e = engine_vars();
  CollectPlace at{e.phonemes_phrase ? e.phonemes_phrase.get() : vars().tessel_start.get(),
                  e.phonemes_word.get()};
  transcribe(c.text, at, to, c.words_done, c.first);
  e.phonemes_phrase = at.phrase;
  e.phonemes_word = at.word;
  Token* last = token_ending_at(Stream::word, gap_start(to, Stream::word));
  if (last != nullptr) c.words_done = std::max(c.words_done, word_number(last));
  return kDone;
}

int write_phonemes() {
  lfile_write(lfile_find("sprout"), collector().text.c_str(), true);
  reset_phoneme_output();
  return kDone;
}

void reset_phoneme_output() {
  collector().text.clear();
  collector().words_done = 0;
  collector().first = true;
  engine_vars().phonemes_phrase = nullptr;
  engine_vars().phonemes_word = nullptr;
}

std::string transcribe_sentence(int after) {
  std::string out;
  bool first = true;
  CollectPlace at{vars().tessel_start, nullptr};
  transcribe(out, at, vars().tessel_end, after, first);
  return out;
}

}  // namespace korvan
