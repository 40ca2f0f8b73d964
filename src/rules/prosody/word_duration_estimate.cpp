// How long words will last before they have phones: the estimate of a range of words.
//
// A function word takes the duration its dictionary entry gives; any other word is estimated
// from its characters (word_duration_letters.h), the first five of them in more detail. The
// estimate is stretched by the word's voice, kept in its wrddur field and added up.
#include <cstdint>
#include <string>
#include <utility>

#include "dict/funct_words.h"
#include "rules/prosody/duration_rules.h"
#include "rules/prosody/prosody.h"
#include "rules/prosody/word_duration_letters.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kDetailedWords = 5;  // words of a call that get the prelude and the bonuses
constexpr int kFieldMax = 32767;

// The character of an input token. The normaliser keeps a capital as its lower-case letter
// marked upper; the estimate counts it as the capital it was ("Cat" is C a t).
char char_of(const Token* t) {
  if (t == nullptr) return '\0';
  const std::uint8_t* data = token_data(t);
  const char c = kInpNames[data[field_offset(Stream::inp, index_of(Field::inp_name))]][0];
  const bool upper = data[field_offset(Stream::inp, index_of(Field::inp_letcase))] ==
                     static_cast<std::uint8_t>(LetterCase::upper);
  return upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

Token* char_right(SyncMark* m) { return first_token_right(Stream::inp, m, nullptr); }

Token* past_blanks(Token* t) {
  while (char_of(t) == ' ') t = char_right(t->right);
  return t;
}

// Commands count with the blanks around them: "cat `v2 ." ends in a full stop.
Following following(SyncMark* r) {
  Token* t = char_right(r);
  for (Token* c = past_blanks(t); char_of(c) == '`'; c = past_blanks(t)) {
    t = char_right(c->right);
    while (is_alpha_char(char_of(t)) || is_digit_char(char_of(t))) t = char_right(t->right);
    t = past_blanks(t);
  }
  Following f;
  f.after_commands = char_of(t);
  f.after_blanks = char_of(past_blanks(t));
  return f;
}

// The word is written in the phonetic alphabet: "[" before it, or "[" and a stress digit.
bool phonetic_word(SyncMark* w) {
  TokenAt before = token_left(Stream::inp, w);
  char c = before ? char_of(before.token) : '\0';
  if (is_digit_char(c)) {
    TokenAt earlier = token_left(Stream::inp, before.left());
    c = earlier ? char_of(earlier.token) : '\0';
  }
  return c == '[';
}

double stretch_of(SyncMark* w) {
  Token* voice = is_defined(w, Stream::klatt) ? right_link(w, Stream::klatt).token() : nullptr;
  if (voice == nullptr) return 0.0;
  return record_field(Stream::klatt, token_data(voice), Field::klatt_stretch_fac);
}

int estimate_of(const TokenAt& word, int& content_words) {
  SyncMark* l = word.left();
  SyncMark* r = word.right();
  int e = 0;
  if (word.has(Field::word_function, Function::funct) &&
      lookup_funct_words(l, r, kWithDuration, e) == kDone) {
    return e;
  }
  ++content_words;
  std::string text;
  for (TokenAt c : tokens(Stream::inp, l, r)) text += char_of(c.token);
  const bool detailed = content_words <= kDetailedWords;
  if (phonetic_word(l)) return phonetic_estimate(std::move(text), following(r), detailed);
  const bool one_syllable = detailed && stem_shape_ok(l, r) == kDone;
  return letter_estimate(std::move(text), following(r), detailed, one_syllable);
}

}  // namespace

int estimate_word_durations(double* total, SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  double sum = 0;
  SyncMark* a = gap_end_at(Stream::Ms, from);
  SyncMark* b = gap_end_at(Stream::Ms, to);
  if (a != nullptr && b != nullptr) {
    for (TokenAt t : tokens(Stream::Ms, a, b)) sum += t.value();
  }
  int content_words = 0;
  SyncMark* first = gap_end_at(Stream::word, from);
  SyncMark* last = gap_end_at(Stream::word, to);
  if (first != nullptr && last != nullptr) {
    for (TokenAt word : tokens(Stream::word, first, last)) {
      const double e = estimate_of(word, content_words) * stretch_of(word.left());
      // A long word under a slow voice must not wrap the 16-bit field round to a negative length.
      const int ms = truncate_int(e > kFieldMax ? kFieldMax : e);
      set_record_field(Stream::word, word.record(), Field::word_wrddur, ms);
      sum += ms;
    }
  }
  *total = sum;
  return proc.done(kDone);
}

}  // namespace korvan
