// Palatalisation: the consonant before an i or u that another vowel follows turns palatal
// (nation /S/, nature /C/, procedure /J/, vision /Z/).
//
// One of two letter settings must hold first (a t, s or c before the i; a t, d or s before the
// u), then the first matching row rewrites the consonant's phones. It runs in the vowel pass,
// before the root's doubled phones are merged, which is why /s s/ can stand before the vowel
// (mission). The vowel itself is left to its caller.
#include "rules/words/letters.h"

namespace korvan {
namespace {

constexpr int kU = static_cast<int>(InpChar::u);
constexpr int kI = static_cast<int>(InpChar::i);

bool setting_i(SyncMark* l, SyncMark* r, int v) {
  return v == kI && letters(l).left("{~con}{con}*[tsc]") != nullptr &&
         letters(r).right("({vow}(n|us|l|t)|[ao]$)") != nullptr;
}

bool setting_u(SyncMark* l, SyncMark* r, int v) {
  if (v != kU || letters(l).left("{~con}{con}*[tds]") == nullptr) return false;
  SyncMark* m = phones(r).right("[lr]");
  if (m != nullptr && letters(m).right("{vow}") != nullptr) return true;
  return letters(r).right("[aeo]") != nullptr;
}

// The phones before l that the row replaces, matched leftwards; kFailed when they are not there.
int replace_before(SyncMark* l, const PhonePattern& these, const PhoneString& with) {
  SyncMark* from = phones(l).left(these);
  return from != nullptr ? write(Stream::phone, span(from, l), with) : kFailed;
}

int palatal_consonant(SyncMark* l) {
  SyncMark* r = after_letter(l);
  const int v = letter_right(l);
  if (r == nullptr || (!setting_i(l, r, v) && !setting_u(l, r, v))) return kFailed;
  if (v == kU && replace_before(l, "d", "/J/") == kDone) return kDone;           // procedure
  if (v == kU && replace_before(l, "t", "/C/") == kDone) return kDone;           // nature
  if (phones(l).left("/s t/") != nullptr) return replace_before(l, "t", "/C/");  // question
  if (SyncMark* s = letters(l).left("s"); s != nullptr && letters(s).left("({vow}|r)")) {
    return write(Stream::phone, span(s, l), "/Z/");  // vision, version
  }
  if (v == kI && letters(l).right("ieth") == nullptr) {
    for (const PhonePattern& p : {PhonePattern("/s s/"), PhonePattern("s"), PhonePattern("t")}) {
      if (replace_before(l, p, "/S/") == kDone) return kDone;  // mission, nation
    }
  }
  if (v == kU && letters(r).right("[re]") != nullptr) return replace_before(l, "/s s/", "/S/");
  return kFailed;
}

}  // namespace

int palatalize(SyncMark* l) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  return proc.done(palatal_consonant(l));
}

}  // namespace korvan
