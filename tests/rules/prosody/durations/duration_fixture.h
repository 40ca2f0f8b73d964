// Test support for the duration stages: a word group written as one tessel line, as word
// pronunciation leaves it (phones with stress, syllables, words, nuclei, phrase and pause), with
// the real dictionary file loaded for the function words.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "procedure_fixture.h"
#include "support/tessel_text.h"

namespace korvan::testing {

// "pit" at the end of a phrase, before its pause; the group ends at @4.
inline constexpr const char* kPit =
    "phone: @1 p @2 I @3 t @4 # @5 | syllable: @1 1 @4 | word: @1 1(stress_level=1) @4 | "
    "nucleus: @2 nuc @3 | inton_phr: @1 1 @4 | Ms: @4 350 @5";

class DurationTest : public ProcedureTest {
 protected:
  // Lays the line; the group runs from @1 to @group_end, and the utterance starts at @1.
  void lay(std::string_view line, int group_end);
  SyncMark* mark(int n) const { return tessel_->mark(n); }
  std::string read(Stream s) const { return tessel_->read(s); }
  std::string read_marks(Stream s) const { return tessel_->read(s, true); }
  std::string read(Stream s, Field f) const { return tessel_->read(s, f); }

  // The first stages of the group, as the pipeline runs them.
  void time_transitions();
  void time_consonants();

 private:
  std::unique_ptr<TesselText> tessel_;
};

}  // namespace korvan::testing
