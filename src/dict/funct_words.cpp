#include "dict/funct_words.h"

#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/plain_entries.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// The duration of the one word that is a function word in lower case only ("may").
constexpr int kLowerCaseOnlyMs = 220;

// Capitalised inside an utterance: "in May" is the month.
bool capitalised_inside(SyncMark* l) {
  const std::uint8_t* first = char_right_of(l);
  return first != nullptr && char_case(first) == LetterCase::upper &&
         !reaches_leftwards(l, vars().utterance_start);
}

// The entry's duration in ms, or -1 when the word is no function word here.
int duration_of(int label, SyncMark* l) {
  if (label == entry::funct_words::lower_case_only) {
    return capitalised_inside(l) ? -1 : kLowerCaseOnlyMs;
  }
  const PlainEntry* e = plain_entry(Dict::funct_words, label);
  return e != nullptr && !e->numbers.empty() ? e->numbers[0] : -1;
}

}  // namespace

int lookup_funct_words(SyncMark* left, SyncMark* right, int mode, int& duration) {
  Procedure proc;
  if (!proc) return kFailed;
  int label = find_entry(Dict::funct_words, left, right);
  if (label == kNoEntry) return proc.done(kFailed);
  int ms = duration_of(label, left);
  if (ms < 0) return proc.done(kFailed);
  if (mode == kWithDuration) duration = ms;
  return proc.done(kDone);
}

}  // namespace korvan
