// The nucleus being timed (nucleus_left..nucleus_right) and the steps of its timing.
#pragma once

#include <cstdint>

#include "rules/prosody/duration_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {

struct NucleusView {
  static constexpr int kMaxPhones = 6;
  SyncMark* left;
  SyncMark* right;
  PhoneContext v;       // the first phone, the vowel
  PhoneContext last;    // the last phone of the nucleus
  PhoneContext c1, c2;  // the two phones after the nucleus
  int count = 0;        // phones in the nucleus (kMaxPhones + 1 for more)
  std::uint8_t phones[kMaxPhones] = {};

  static NucleusView of(SyncMark* left, SyncMark* right);
  static NucleusView current();

  // The nucleus is exactly these phones.
  bool exactly(const PhoneString& s) const;
  // One phone, in the set.
  bool one_of(const PhoneString& s) const { return count == 1 && v.in(s); }
  // Two phones, the first in `first` and the second in `second`.
  bool pair(const PhoneString& first, const PhoneString& second) const;
  // A syllable (word) boundary lies right after the nucleus.
  bool syllable_after() const { return boundary_right(right, Stream::syllable); }
  bool word_after() const { return boundary_right(right, Stream::word); }
};

// C1 is a voiceless stop, or a nasal before a voiceless stop ("pit", "tent").
bool before_voiceless_stop(const NucleusView& n);

// nucleus_duration from the nucleus's phones alone.
int intrinsic_nucleus_duration(SyncMark* from, SyncMark* to);
// nucleus_duration := factor x nucleus_duration, or limit when that would be longer.
int scale_with_limit(double factor, int limit);
int nasal_context_factor();
int coda_context_factor();
int liquid_context_factor();
int reduced_nucleus_limit();
int apply_duration_factors();
int glide_join_marks();
int post_aspiration_shortening();

}  // namespace korvan
