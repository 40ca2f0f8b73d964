// Closing a phrase. The phrase gets its type and tones from the punctuation: a statement falls,
// a question rises unless its deciding word is a question word ("where", "how") that makes it
// fall, an exclamation falls with a wider pitch window. The last accent candidate becomes the
// nuclear accent; a focused or low nucleus de-accents the words just before it. An inton_phr
// token is laid over the phrase, and a pause phone with its duration over the punctuation.
#include "rules/text/command_groups.h"
#include "rules/text/inp_text.h"
#include "rules/text/phrase_ends.h"
#include "rules/text/reading_vars.h"
#include "rules/text/text_vars.h"
#include "rules/text/word_marks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kSentencePause = 8;  // pause units
constexpr int kLongSentencePause = 15;
constexpr int kPhrasePause = 3;
constexpr int kLongBreak = 3;  // bk_index that asks for the long sentence pause

TokenOf<Stream::inton_phr>& phrase() { return vars().phrase_template; }

Token* nuclear_word() { return word_right_of(vars().nuclear_word_left); }

bool in_set(WordSet set, const Token* w) {
  return w != nullptr && in_word_set(set, Stream::inp, w->left, w->right);
}

// The nuclear word's accent := a when it has none (or, for questions, a rise-fall of level 4).
void accent_nucleus(Accent a, bool also_level4) {
  Token* w = nuclear_word();
  if (w == nullptr) return;
  const bool none = word_field(w, Field::word_acc_valu) == static_cast<int>(Accent::undefined);
  if (none || (also_level4 && word_field(w, Field::word_stress_level) == 4)) {
    set_word_field(w, Field::word_acc_valu, a);
  }
}

// The word that decides a question's contour: the first of the phrase, passing over openers.
Token* deciding_word() {
  Token* w = word_right_of(vars().phrase_left);
  if (!in_set(WordSet::question_openers, w)) return w;
  Token* next = word_right_of(w->right);
  if (!in_set(WordSet::question_openers, next)) return next;
  Token* after = word_right_of(next->right);
  if (after != nullptr &&
      word_field(after, Field::word_function) == static_cast<int>(Function::funct)) {
    return after;
  }
  return next;
}

void question(SyncMark* a, SyncMark* b) {
  close_sentence(a, b);
  phrase().set(Field::inton_phr_type, PhraseType::question);
  if (in_set(WordSet::falling_question_words, deciding_word())) {
    phrase().set(Field::inton_phr_type, PhraseType::period);
    phrase().set(Field::inton_phr_phr_tone, Tone::l);
    phrase().set(Field::inton_phr_bound_tone, Tone::l);
    accent_nucleus(Accent::h, true);
  } else {
    phrase().set(Field::inton_phr_phr_tone, Tone::h);
    phrase().set(Field::inton_phr_bound_tone, Tone::h);
    accent_nucleus(Accent::l, true);
  }
  if (reading_vars().punct_class == 3 && phrase().get(Field::inton_phr_wind_size) == 0) {
    phrase().set(Field::inton_phr_wind_size, 7);
  }
  close_phrase(a, b);
}

void exclamation(SyncMark* a, SyncMark* b) {
  close_sentence(a, b);
  phrase().set(Field::inton_phr_type, PhraseType::period);
  if (phrase().get(Field::inton_phr_wind_size) == 0) {
    phrase().set(Field::inton_phr_wind_size, reading_vars().punct_class == 4 ? 8 : 10);
  }
  accent_nucleus(Accent::lhs, false);
  close_phrase(a, b);
}

bool sentence_boundary(const Token* w) { return is_defined(w->left, Stream::sentence); }
int level(const Token* w) { return word_field(w, Field::word_stress_level); }

// The words before a focused or low nucleus lose their stress: a word of level 0 and one below 2
// before it, or else one word below 2, never across the sentence start; and before a nucleus of
// level 4 or more, the whole run of weak words before those too.
void deaccent_before_nucleus(Token* nucleus) {
  RuleVars& v = vars();
  v.word_left = v.nuclear_word_left.get();
  Token* w1 = word_left_of(nucleus->left);
  Token* w2 = w1 != nullptr ? word_left_of(w1->left) : nullptr;
  Token* last = nullptr;
  if (w1 != nullptr && level(w1) == 0 && w2 != nullptr && level(w2) < 2 && !sentence_boundary(w2)) {
    last = w2;
  } else if (w1 != nullptr && level(w1) < 2 && !sentence_boundary(w1)) {
    last = w1;
  }
  if (last != nullptr) {
    v.word_left = last->left;
    for (Token* w = last; w != nullptr && w != nucleus; w = word_right_of(w->right)) {
      set_word_field(w, Field::word_stress_level, 0);
    }
  }
  if (level(nucleus) <= 3) return;
  for (Token* w = word_left_of(v.word_left); w != nullptr && level(w) < 2 && !sentence_boundary(w);
       w = word_left_of(w->left)) {
    set_word_field(w, Field::word_stress_level, 0);
  }
}

// Behind the quote directly after b and the blanks that follow.
SyncMark* next_phrase_start(SyncMark* b) {
  SyncMark* p = b;
  if (Token* q = char_after(p); is_quote(q)) p = q->right;
  return skip_blanks(p);
}

void lay_phrase_and_pause(SyncMark* a, SyncMark* b) {
  RuleVars& v = vars();
  // A phrase end straight behind another ("Go, ".") closes a phrase of no words: there is nothing
  // to lay its token over, and its pause still follows.
  SyncMark* last_word_end = word_mark_at_or_left(a);
  if (first_token_right(Stream::word, v.phrase_left, last_word_end) != nullptr) {
    write(Stream::inton_phr, span(v.phrase_left, last_word_end), phrase());
  }
  Int& pause = text_vars().pause_length;
  if (pause == -1) pause = kPhrasePause;
  // A long pause scale set by a command stops at the field's largest value instead of wrapping
  // round to a negative duration.
  pause = clamp_to_field(static_cast<double>(pause) * get(engine_settings().pause_scale));
  write(Stream::phone, span(a, b), "/#/");
  write(Stream::Ms, span(a, b), static_cast<int>(pause));
}

void reset_phrase(SyncMark* b) {
  RuleVars& v = vars();
  v.content_word_seen = 0;
  phrase().set(Field::inton_phr_name, phrase().get(Field::inton_phr_name) + 1);
  phrase().set(Field::inton_phr_type, PhraseType::comma);
  phrase().set(Field::inton_phr_phr_tone, Tone::l);
  phrase().set(Field::inton_phr_bound_tone, Tone::l);
  phrase().set(Field::inton_phr_bk_index, 0);
  v.phrase_left = next_phrase_start(b);
  v.accent_given = 0;
}

}  // namespace

int phrase_accents(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.phrase_left = word_mark_at_or_right(v.phrase_left);
  if (phrase().get(Field::inton_phr_wind_size) == -1) phrase().set(Field::inton_phr_wind_size, 0);
  if (phrase().get(Field::inton_phr_base_level) == -1) {
    phrase().set(Field::inton_phr_base_level, 0);
  }
  const int cls = reading_vars().punct_class;
  if (cls == 1) {
    close_sentence(a, b);
    phrase().set(Field::inton_phr_type, PhraseType::period);
    accent_nucleus(Accent::h, false);
    close_phrase(a, b);
  } else if (cls == 2 || cls == 3) {
    question(a, b);
  } else if (cls == 4 || cls == 5) {
    exclamation(a, b);
  } else if (cls == 7) {
    if (at_input_end(b)) close_sentence(a, b);
    phrase().set(Field::inton_phr_type, PhraseType::comma);
    phrase().set(Field::inton_phr_bk_index, 1);
    close_phrase(a, b);
  }
  return proc.done(kDone);
}

int close_sentence(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* from = word_mark_at_or_right(v.text_scan_mark);
  write_value(Stream::sentence, from, word_mark_at_or_left(a),
              static_cast<std::uint8_t>(SentenceName::sent));
  const int bk = phrase().get(Field::inton_phr_bk_index);
  if (bk == 0) phrase().set(Field::inton_phr_bk_index, 2);
  Int& pause = text_vars().pause_length;
  if (bk == kLongBreak) pause = kLongSentencePause;
  if (pause == -1) pause = kSentencePause;
  v.text_scan_mark = b;
  v.sentence_complete = 1;
  v.word_template.set(Field::word_name, 0);
  return proc.done(kDone);
}

int close_phrase(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  lay_phrase_and_pause(a, b);
  if (v.text_scan_mark.get() == b) {
    phrase().set(Field::inton_phr_wind_size, -1);
    phrase().set(Field::inton_phr_base_level, -1);
  }
  Token* nucleus = nuclear_word();
  if (v.accent_given == 0 && nucleus != nullptr) {
    set_word_field(nucleus, Field::word_stress_level, 2);
    set_word_field(nucleus, Field::word_function, Function::not_funct);
  }
  if (nucleus != nullptr &&
      (word_field(nucleus, Field::word_focus) == static_cast<int>(Focus::foc) ||
       word_field(nucleus, Field::word_acc_valu) == static_cast<int>(Accent::l))) {
    deaccent_before_nucleus(nucleus);
  }
  reset_phrase(b);
  return proc.done(kDone);
}

}  // namespace korvan
