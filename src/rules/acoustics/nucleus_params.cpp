// The nucleus pass: for every nucleus of a word, the voice in force, the targets and formant
// tracks of each of its phones, the breath after a sentence-final nucleus, and the source rules.
#include "rules/acoustics/nucleus_params.h"
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/formant_targets.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "rules/prosody/prosody.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr int kFinalBreathAH = 45;
constexpr int kFinalBreathMs = 60;

// Phone_left .. phone_right's Ms tokens: the end of the first and of the second.
void bind_transition_marks() {
  RuleVars& v = vars();
  Token* first = first_token_right(Stream::Ms, v.phone_left, nullptr);
  Token* second = first != nullptr ? first_token_right(Stream::Ms, first->right, nullptr) : nullptr;
  // Both marks move or neither does: without two Ms tokens to the right they keep their previous
  // places. Tokens of 30, 60 and 30 put them 30 and 90 after phone_left.
  if (second == nullptr) return;
  v.onset_transition_end = first->right;
  v.offset_transition_start = second->right;
}

// A nucleus that ends its sentence breathes out into the pause behind it.
void final_breath() {
  RuleVars& v = vars();
  SyncMark* m = v.nucleus_right;
  while (m != nullptr && !is_defined(m, Stream::sentence)) m = next_empty_mark(Stream::phone, m);
  // The loop above follows empty phone steps until it meets a mark of the sentence stream; if the
  // steps run out first, m is null and no breath is written.
  SyncMark* after = m != nullptr ? next_empty_mark(Stream::sentence, m) : nullptr;
  if (after == nullptr) return;
  // Set before the pause test, so phone_time_mark has moved even when the function then returns
  // without writing.
  v.phone_time_mark = after;
  if (PhoneContext(nearest_right(Stream::phone, after), nullptr).value() !=
      static_cast<std::uint8_t>(Phone::pause)) {
    return;
  }
  if (!distinct(v.nucleus_right, v.phone_time_mark)) return;
  if (write(Stream::AH, span(v.nucleus_right, v.phone_time_mark), kFinalBreathAH) != kDone) return;
  // Reached only once AH is in place, so a failed AH write leaves the timing as it was.
  write(Stream::Ms, span(v.nucleus_right, v.phone_time_mark), kFinalBreathMs);
}

}  // namespace

int nucleus_parameters(SyncMark* from, SyncMark* to) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (from == nullptr || to == nullptr) return proc.done(kFailed);
  project(from, {Stream::nucleus});
  project(to, {Stream::nucleus});
  // Both ends are taken to the rightmost mark of their gap because the loop compares marks by
  // identity and needs a token right of nucleus_left; the step at the bottom of the loop does the
  // same.
  v.nucleus_left = gap_rightmost(Stream::nucleus, from);
  Mark end = gap_rightmost(Stream::nucleus, to);
  while (v.nucleus_left.get() != end.get()) {
    Token* nuc = right_link(v.nucleus_left, Stream::nucleus).token();
    if (nuc == nullptr) break;
    v.nucleus_right = nuc->right;
    duration_hook(v.nucleus_left);
    // This call and the next read nucleus_left and nucleus_right from vars(), so both are set by
    // now. Their results are dropped: a failure in one nucleus does not stop the walk.
    phone_parameters();
    pair_source_rules();
    v.nucleus_left = gap_rightmost(Stream::nucleus, v.nucleus_right);
  }
  return proc.done(kDone);
}

int phone_parameters() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  // With no klatt mark at or left of the nucleus, current_voice keeps what it held.
  if (SyncMark* k = nearest_left(Stream::klatt, v.nucleus_left)) v.current_voice.copy_from(k);
  SyncMark* first = nearest_right(Stream::phone, v.nucleus_left);
  SyncMark* last = nearest_right(Stream::phone, v.nucleus_right);
  if (first == nullptr || last == nullptr) return proc.done(kDone);
  v.phone_left = gap_rightmost(Stream::phone, first);
  Mark end = gap_rightmost(Stream::phone, last);
  while (v.phone_left.get() != end.get()) {
    Token* p = right_link(v.phone_left, Stream::phone).token();
    if (p == nullptr) break;
    v.phone_right = p->right;
    bind_transition_marks();
    // Cleared for each phone, because one without a row in vowel_targets would otherwise be left
    // with the targets of the phone before it.
    reset_formant_targets();
    vowel_targets();
    formant_tracks();
    v.phone_left = gap_rightmost(Stream::phone, v.phone_right);
  }
  final_breath();
  return proc.done(kDone);
}

int vowel_targets() {
  Procedure proc;
  if (!proc) return kFailed;
  using Rule = int (*)();
  struct Row {
    PhoneSym phone;
    Rule rule;
  };
  static constexpr Row kRules[] = {
      {'i', vowel_targets_i}, {'I', vowel_targets_I}, {'e', vowel_targets_e},
      {'E', vowel_targets_E}, {'A', vowel_targets_A}, {'H', vowel_targets_H},
      {'X', vowel_targets_X}, {'x', vowel_targets_x}, {'a', vowel_targets_a},
      {'u', vowel_targets_u}, {'U', vowel_targets_U}, {'o', vowel_targets_o},
      {'c', vowel_targets_c}, {'R', vowel_targets_R}, {'y', vowel_targets_y},
      {'w', vowel_targets_w}, {'l', vowel_targets_l}, {'r', vowel_targets_r},
      {'n', vowel_targets_n},
  };
  const PhoneContext p = PhoneContext::current();
  // At most one rule runs, and its result does not change what this procedure returns.
  for (const Row& row : kRules) {
    if (p == row.phone) {
      row.rule();
      break;
    }
  }
  // A nasal of the same syllable couples the nasal tract into the phone before it.
  if (p.next().is("{nas}") && !p.ends(Stream::syllable)) {
    // FNP depends on FNZ having gone in, so a failed first write leaves neither.
    if (write(Stream::FNZ, p.span(), 305) == kDone) write(Stream::FNP, p.span(), 270);
  }
  return proc.done(kDone);
}

}  // namespace korvan
