/*
 * Copies the letters between two marks into parallel arrays of character, type and token, which
 * the spelling tests then read by index. The constructor fills them once, left to right, so text_
 * and type_ do not follow later edits of the word. value() goes back to the stored token instead.
 */
#include "rules/words/morph_letters.h"

#include <algorithm>

#include "tessel/core/symbols.h"
#include "tessel/notation/variables.h"
#include "tessel/notation/walk.h"

namespace korvan {

LetterSpan::LetterSpan(SyncMark* a, SyncMark* b) {
  if (a == nullptr || b == nullptr || !is_defined(a, Stream::inp)) return;
  for (TokenAt t : tokens(Stream::inp, a, b)) {
    if (size_ == kCapacity) {
      // size_ stays at kCapacity here; inside() and size() check ok_, which hides the letters
      // already copied.
      ok_ = false;
      return;
    }
    text_[size_] = kInpNames[t.value()][0];
    type_[size_] = static_cast<LetterType>(t.get(Field::inp_letter_type));
    tokens_[size_] = t.token;
    ++size_;
  }
}

std::uint8_t LetterSpan::value(int i) const {
  if (!inside(i)) return 0;
  return static_cast<std::uint8_t>(
      record_field(Stream::inp, token_data(tokens_[i]), Field::inp_name));
}

bool LetterSpan::matches_at(int i, std::string_view s) const {
  if (i < 0 || i + static_cast<int>(s.size()) > size()) return false;
  for (char c : s) {
    if (text_[i++] != c) return false;
  }
  return true;
}

int LetterSpan::con_run_before(int k) const {
  // An index outside the span is no consonant, so the count stops at the first letter.
  int n = 0;
  while (con_from_end(k + n)) ++n;
  return n;
}

bool LetterSpan::any_non_con() const {
  for (int i = 0; i < size(); ++i) {
    if (!con(i)) return true;
  }
  return false;
}

bool LetterSpan::fits(const LetterRun& run, int i) const {
  switch (run.kind) {
    case LetterRun::Kind::con:
      return con(i);
    case LetterRun::Kind::not_con:
      // con() is also false outside the span, so !con(i) alone would accept an index past the end.
      return inside(i) && !con(i);
    case LetterRun::Kind::vow:
      return vow(i);
    case LetterRun::Kind::not_vow:
      return inside(i) && !vow(i);
    case LetterRun::Kind::one_of:
      return inside(i) && run.letters.find(at(i)) != run.letters.npos;
  }
  return false;
}

// The positions each run can end at, run by run: linear in the span for every run, so a long
// word costs no backtracking.
bool LetterSpan::shaped(std::initializer_list<LetterRun> runs) const {
  if (!ok_) return false;
  bool reach[kCapacity + 1] = {};
  reach[0] = true;
  // For "see" with {con}, {vow, 1}: the first run reaches 0 and 1, the second 2 and 3, and 3 is
  // the size.
  for (const LetterRun& run : runs) {
    bool next[kCapacity + 1] = {};
    for (int i = 0; i <= size_; ++i) {
      if (!reach[i]) continue;
      for (int n = 0; i + n <= size_; ++n) {
        if (n >= run.least) next[i + n] = true;
        if (n == run.most || !fits(run, i + n)) break;
      }
    }
    std::copy(next, next + size_ + 1, reach);
  }
  return reach[size_];
}

}  // namespace korvan
