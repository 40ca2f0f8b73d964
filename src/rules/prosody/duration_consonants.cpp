// The second duration stage of a word group: every consonant with a rule gets its own duration,
// laid on the Ms stream over the phone as three tokens 0, d, 0 (its onset, body and offset).
#include "rules/prosody/duration_consonant.h"
#include "rules/prosody/prosody.h"
#include "tessel/io/logical_file.h"
#include "tessel/time/builtins.h"
#include "tessel/time/glue.h"

namespace korvan {
namespace {

using Rule = int (*)();

struct PhoneRule {
  PhoneSym phone;
  Rule rule;
};

// A phone with no row here keeps the Ms tokens it already has, since consonant_durations then
// skips set_phone_duration as well.
constexpr PhoneRule kRules[] = {
    {'p', consonant_duration_p}, {'t', consonant_duration_t},       {'k', consonant_duration_k},
    {'b', consonant_duration_b}, {'d', consonant_duration_d},       {'g', consonant_duration_g},
    {'F', consonant_duration_F}, {'w', consonant_duration_w},       {'y', consonant_duration_y},
    {'l', consonant_duration_l}, {'r', consonant_duration_r},       {'f', consonant_duration_f},
    {'v', consonant_duration_v}, {'s', consonant_duration_s},       {'z', consonant_duration_z},
    {'S', consonant_duration_S}, {'Z', consonant_duration_Z},       {'T', consonant_duration_T},
    {'D', consonant_duration_D}, {'n', consonant_duration_n},       {'m', consonant_duration_m},
    {'G', consonant_duration_G}, {'?', consonant_duration_glottal},
};

Rule rule_for(const PhoneContext& p) {
  for (const PhoneRule& r : kRules) {
    if (p == r.phone) return r.rule;
  }
  return nullptr;
}

}  // namespace

// Reads phone_left and phone_right from the shared rule variables, so both must be set for the
// consonant before a rule runs.
Consonant Consonant::current() {
  Consonant c;
  c.p = PhoneContext::current();
  c.b = c.p.previous();
  c.q = c.p.next();
  c.q2 = c.q.next();
  c.r = vars().phone_right;
  return c;
}

bool Consonant::before_pause() const {
  SyncMark* t = next_empty_mark(Stream::phone, r);
  return t != nullptr && PhoneContext(t, nullptr) == '#';
}

// Marks without a syllable boundary are stepped over, so the nearest one that has a boundary
// decides; running out of empty marks first gives false.
bool Consonant::opens_stressed_syllable() const {
  for (SyncMark* m = p.left(); m != nullptr; m = prev_empty_mark(Stream::phone, m)) {
    if (is_defined(m, Stream::syllable)) {
      TokenAt syl = token_right(Stream::syllable, m);
      return syl && syl.value() != 0;
    }
  }
  return false;
}

bool Consonant::first_in_utterance() const {
  for (SyncMark* m = p.left(); m != nullptr; m = prev_empty_mark(Stream::phone, m)) {
    if (m == vars().utterance_start.get()) return true;
  }
  return false;
}

// Also leaves phone_time_mark at the interval's right end; without an interval that variable keeps
// its earlier value.
void Consonant::set_transition(int ms) const {
  RuleVars& v = vars();
  SyncMark* t = next_empty_mark(Stream::phone, r);
  if (t == nullptr) return;
  v.phone_time_mark = t;
  write(Stream::Ms, span(r, t), ms);
}

int consonant_durations() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.phone_left = gap_end_at(Stream::phone, v.group_left);
  // The loop stops on pointer equality, so both ends are taken through gap_end_at to be comparable
  // marks.
  SyncMark* end = gap_end_at(Stream::phone, v.group_right);
  while (v.phone_left && v.phone_left.get() != end) {
    Token* p = right_link(v.phone_left, Stream::phone).token();
    if (p == nullptr) break;
    v.phone_right = p->right;
    if (Rule rule = rule_for(PhoneContext::current())) {
      // The rule leaves its result in segment_duration, which set_phone_duration then adjusts and
      // writes, so the two calls must stay in this order.
      rule();
      set_phone_duration();
    }
    v.phone_left = step_over_token(Stream::phone, v.phone_left, end);
  }
  return proc.done(kDone);
}

int duration_hook(SyncMark*) { return kDone; }

int set_phone_duration() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  duration_hook(v.phone_left);
  double d = v.segment_duration;
  adjust_duration(d);
  v.segment_duration = d;
  SyncMark* right = v.phone_right;
  // The zero first covers the whole phone. Each split then opens a new stretch at the right edge:
  // the first takes d, the second cuts the closing zero off behind it, which gives 0, d, 0.
  if (write(Stream::Ms, span(v.phone_left, right), 0) != kDone) return proc.done(kFailed);
  write(Stream::Ms, span(split_before(Stream::Ms, right), right), d);
  write(Stream::Ms, span(split_before(Stream::Ms, right), right), 0);
  return proc.done(kDone);
}

int adjust_duration(double& d) {
  Procedure proc;
  if (!proc) return kFailed;
  const RuleVars& v = vars();
  const double a = v.dur_adjust_amount;
  const int mode = v.dur_adjust_mode;
  // With d = 80 and a = 25 percent, mode 2 gives 100, mode 1 gives 60 and other modes give 20. As
  // plain ms, mode 0 replaces d, mode 2 adds a and other modes subtract it. An amount of 0 leaves
  // d alone.
  if (a != 0 && v.dur_adjust_percent == 1) {
    d = mode == 2 ? d + a * d / 100 : mode == 1 ? d - a * d / 100 : a * d / 100;
  } else if (a != 0) {
    d = mode == 0 ? a : mode == 2 ? d + a : d - a;
  }
  // Tested even when no adjustment was made; d itself is not raised to the minimum.
  if (d < 3.0) {
    print_text(static_cast<int>(BuiltinLfile::cmdout),
               "error: adjusted duration too small; must be at least 3\n");
    command_hook("x restart\n", "");
  }
  return proc.done(kDone);
}

int phrase_end_duration() {
  Procedure proc;
  if (!proc) return kFailed;
  const RuleVars& v = vars();
  const Range body = span(v.phone_left, v.phone_right);
  if (PhoneContext::current().starts(Stream::inton_phr)) {
    write(Stream::Ms, body, 50);
  } else if (const int d = ms_between(v.phone_left, v.phone_right); d < 50) {
    rescale(v.phone_left, v.phone_right, d + 20);
  }
  return proc.done(kDone);
}

}  // namespace korvan
