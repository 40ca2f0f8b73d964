// The rule variables of the phrase ends and the number readers that the global table in
// rule_vars.h does not hold. One table, made on first use; tests start afresh with
// reset_reading_vars (the machine's reset clears the values too).
#pragma once

#include "tessel/notation/variables.h"

namespace korvan {

struct ReadingVars {
  // The class of the punctuation ending the phrase: 1 "." or ":", 2 a single "?", 3 a run of "?"
  // and "!" holding a "?", 4 a single "!", 5 two or more "!", 7 "," or ";".
  Int punct_class;
  // 1 while a clock time is read: fifteen to nineteen then end in the letter e.
  Int time_reading;
};

ReadingVars& reading_vars();
void reset_reading_vars();

}  // namespace korvan
