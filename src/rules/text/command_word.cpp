/*
 * Collects the characters of a command word once, so that the command tables can test them by
 * position without walking the text again. Only the first characters are kept, but the size and
 * end mark cover the whole word.
 */
#include "rules/text/command_word.h"

#include "rules/text/inline_command.h"
#include "rules/text/inp_text.h"
#include "tessel/notation/walk.h"

namespace korvan {

CommandWord CommandWord::read(SyncMark* from) {
  CommandWord w;
  w.end = from;
  for (Token* c = char_after(from); c != nullptr && !at_input_end(w.end); c = char_after(w.end)) {
    // The first character is taken whatever it is, so a blank or punctuation mark ends the word
    // only from the second on.
    if (w.size > 0 && (is_blank(c) || is_punct(c))) break;
    if (w.size < kCapacity) w.chars[w.size] = c;
    ++w.size;
    w.end = c->right;
  }
  w.next = at_input_end(w.end) ? nullptr : char_after(w.end);
  return w;
}

InpChar CommandWord::at(int i) const {
  // Positions past the word or the kept characters give a gap, so a text longer than the word
  // fails to match.
  return i < size && i < kCapacity ? value_of(chars[i]) : InpChar::gap;
}

bool CommandWord::starts(int i, const LetterString& text) const {
  for (int k = 0; k < text.size; ++k) {
    if (static_cast<std::uint8_t>(at(i + k)) != text.values[k]) return false;
  }
  return true;
}

bool CommandWord::is(int i, const LetterString& text) const {
  return size == i + text.size && starts(i, text);
}

bool CommandWord::number(int i, int& n) const {
  if (i >= size || i >= kCapacity) return false;
  // The digits may run on beyond the characters kept; they are walked in the text.
  for (TokenAt t : tokens(Stream::inp, chars[i]->left, end)) {
    if (!is_digit(t.token)) return false;
  }
  return parse_number(chars[i]->left, end, n) == 0;
}

bool CommandWord::flag(int i, int& bit) const {
  // "esp1" has size 4 and its flag at 3; "esp10" fails.
  if (size != i + 1) return false;
  const InpChar c = at(i);
  if (c != InpChar::digit0 && c != InpChar::digit1) return false;
  bit = c == InpChar::digit1 ? 1 : 0;
  return true;
}

bool CommandWord::followed_by_blank() const { return is_blank(next); }

}  // namespace korvan
