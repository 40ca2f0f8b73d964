/*
 * Answers context questions for the letter rules; root_begins and root_in take the root from
 * vars(), so its marks must be set beforehand.
 */
#include "rules/words/letters.h"
#include "rules/words/word_rules.h"

namespace korvan {

SyncMark* after_letter(SyncMark* m) {
  TokenAt t = token_right(Stream::inp, m);
  return t ? t.right() : nullptr;
}

int letter_right(SyncMark* m) { return token_right(Stream::inp, m).value(); }

PhoneContext phone_right_of(SyncMark* m) {
  // A null mark is caught first, since is_defined is asked about the mark itself.
  if (m == nullptr || !is_defined(m, Stream::phone)) return {};
  return PhoneContext(m, nullptr);
}

bool root_begins(const LetterPattern& p) {
  return letters_from(vars().root_left).right(p) != nullptr;
}

bool root_in(WordSet set) {
  return in_word_set(set, Stream::inp, vars().root_left, vars().root_right);
}

int letter_procedure(std::span<const LetterRule> rules, Mark& l, Mark& r) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  return proc.done(letter_rules(rules, l, r));
}

// Compared with kDone because has_prefix hands back a status code, not a truth value.
bool root_has_prefix() { return has_prefix() == kDone; }

bool onset_ok_at(SyncMark* p) { return onset_ok(p) == kDone; }

}  // namespace korvan
