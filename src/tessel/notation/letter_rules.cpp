#include "tessel/notation/letter_rules.h"

#include "tessel/notation/edits.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/scan.h"

namespace korvan {
namespace {

template <class MarkVar>
int apply_first(std::span<const LetterRule> rules, SyncMark* l, MarkVar& r) {
  for (const LetterRule& rule : rules) {
    SyncMark* e = letter_rule_matches(rule, l);
    if (e == nullptr) continue;
    write(Stream::phone, span(l, e), rule.phones);
    r = e;
    return kDone;
  }
  return kFailed;
}

}  // namespace

SyncMark* letter_rule_matches(const LetterRule& rule, SyncMark* l) {
  SyncMark* e = letters_from(l).right(rule.letters);
  if (e == nullptr || e == l) return nullptr;
  if (!rule.before.empty() && letters(l).left(rule.before) == nullptr) return nullptr;
  if (!rule.after.empty() && letters(e).right(rule.after) == nullptr) return nullptr;
  if (rule.root_in != WordSet::none &&
      !in_word_set(rule.root_in, Stream::inp, vars().root_left, vars().root_right)) {
    return nullptr;
  }
  if (rule.when != nullptr && !rule.when(l, e)) return nullptr;
  return e;
}

int letter_rules(std::span<const LetterRule> rules, SyncMark* l, Mark& r) {
  return apply_first(rules, l, r);
}

int letter_rules(std::span<const LetterRule> rules, SyncMark* l, GlobalMark& r) {
  return apply_first(rules, l, r);
}

}  // namespace korvan
