// Everything a rule writer needs, in one include. See docs/writing-rules.md.
#pragma once

#include "tessel/notation/edits.h"
#include "tessel/notation/letter_rules.h"
#include "tessel/notation/literals.h"
#include "tessel/notation/pattern.h"
#include "tessel/notation/phone_context.h"
#include "tessel/notation/places.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/scan.h"
#include "tessel/notation/variables.h"
#include "tessel/notation/walk.h"
#include "tessel/notation/word_sets.h"
