// The intonation stage, group by group: the first group of a phrase sets up its register and
// finds its nuclear word; every group then declines the register over its words and places the
// targets that its head word asks for (a prenuclear accent, the nuclear accent, or a postnuclear
// one), then the filling targets over its unaccented words.
#include "rules/prosody/intonation_rules.h"
#include "rules/prosody/prosody.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The group opens its phrase: the phrase's mark lies in the word gap where the group starts.
bool group_opens_phrase() { return same_gap(Stream::word, vars().group_left, vars().phrase_left); }

bool group_has_head_word() {
  RuleVars& v = vars();
  SyncMark* c = v.word_cursor;
  if (c == nullptr || same_gap(Stream::word, c, v.group_right) || lies_before(v.group_right, c)) {
    return false;
  }
  return !lies_before(c, v.group_left) || same_gap(Stream::word, c, v.group_left);
}

void open_or_continue_phrase() {
  RuleVars& v = vars();
  if (group_opens_phrase()) {
    v.intonation_end = v.phrase_left;
    phrase_setup();
    find_nuclear_word();
    initial_f0_target();
    return;
  }
  if (v.initial_target_pending == 1) delayed_initial_target();
  if (v.accent_offset_mark && same_gap(Stream::phone, v.group_left, v.accent_offset_mark)) {
    accent_trailing_target();
  }
}

void head_word_targets() {
  RuleVars& v = vars();
  if (!group_has_head_word() || !v.head_word_token.copy_from(v.word_cursor)) {
    v.headless_group = 1;
    postnuclear_words();
    return;
  }
  const int n = v.head_word_token.get(Field::word_name);
  if (v.nuclear_word_number > n) {
    prenuclear_word();
  } else if (v.nuclear_word_number == n) {
    nuclear_accent();
  } else {
    postnuclear_words();
  }
}

// The groups of the phrase from phrase_left to phrase_right: each content word ends one, and the
// function words after the last one make a group of their own.
void phrase_groups() {
  RuleVars& v = vars();
  SyncMark* last = phrase_last_word_mark();
  v.group_left = v.phrase_left;
  for (TokenAt w = token_inside(Stream::word, v.phrase_left, last); w;
       w = token_inside(Stream::word, w.right(), last)) {
    v.word_cursor = w.left();
    if (w.has(Field::word_function, Function::funct)) continue;
    v.group_right = w.right();
    phrase_intonation();
    v.group_left = v.group_right;
  }
  if (count_between(Stream::word, v.group_left, last, 1) > 0) {
    v.group_right = last;
    phrase_intonation();
    v.group_left = v.group_right;
  }
}

}  // namespace

int phrase_intonation() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (v.intonation_option == 1) v.streaming_flag = 0;
  v.intonation_group_right = v.group_right;
  open_or_continue_phrase();
  word_reference_levels();
  head_word_targets();
  phrase_final_targets();
  return proc.done(kDone);
}

int phrase_intonation_all() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.phrase_left = gap_rightmost(Stream::inton_phr, v.tessel_start);
  for (TokenAt phrase = token_right(Stream::inton_phr, v.phrase_left); phrase;
       phrase = token_right(Stream::inton_phr, v.phrase_right)) {
    v.phrase_left = phrase.left();
    v.phrase_right = phrase.right();
    phrase_groups();
  }
  v.group_left = v.utterance_start;
  return proc.done(kDone);
}

}  // namespace korvan
