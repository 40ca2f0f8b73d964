// A fresh run time for each test: tessel stack and heap, an empty tessel, the machine's hooks,
// and an error callback that records every report (and raises the abort flag, as in the engine).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tessel/core/edit.h"
#include "tessel/core/stack.h"
#include "tessel/core/tessel.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/machine/time_hooks.h"

namespace korvan::testing {

// The messages reported since the test began.
std::vector<std::string>& reports();

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  SyncMark* left() const { return tessel_state().left; }
  SyncMark* right() const { return tessel_state().right; }

  // Marks ^left, m1 ... ^right in s with one token of each value between consecutive marks
  // (a value index for enumerated streams, a number for int streams).
  std::vector<SyncMark*> fill(Stream s, std::initializer_list<int> values);
  // A new mark in s directly before mark m (which must have a mark, not a token, on its left).
  SyncMark* mark_before(Stream s, SyncMark* m);
  // Field 0 of the tokens of s from ^left to ^right, as numbers.
  std::vector<int> values(Stream s) const;

  bool reported(const std::string& text) const;
};

}  // namespace korvan::testing
