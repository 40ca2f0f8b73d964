// A fresh tessel for each test, with the error reports collected instead of printed.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tessel/core/access.h"
#include "tessel/core/edit.h"
#include "tessel/core/heap.h"
#include "tessel/core/hooks.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/core/stack.h"
#include "tessel/io/error.h"

namespace korvan::testing {

// The reports of the running test, as "TAG: message".
std::vector<std::string>& reports();

void collect_report(const char* tag, const char* message);

class TesselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_error_reporting();
    set_error_callback(collect_report);
    reports().clear();
    set_tessel_hooks(TesselHooks{});
    tessel_state() = TesselState{};
    ASSERT_TRUE(memory_init());
    ASSERT_TRUE(vdel_init());
    ASSERT_TRUE(tessel_reset(true));
  }
  void TearDown() override {
    heap_set_alloc_limit(-1);
    reset_error_reporting();
  }

  static SyncMark* L() { return tessel_left(); }
  static SyncMark* R() { return tessel_right(); }

  // A new mark in s directly before m.
  static SyncMark* mark_before(Stream s, SyncMark* m) { return new_sync_beside(s, m, true); }

  static int put_int(Stream s, SyncMark* a, SyncMark* b, std::int16_t v) {
    return vnew_token(s, a, b, TypedRef{&v, type_code(ValueType::integer), 0});
  }
  static int put_enum(Stream s, SyncMark* a, SyncMark* b, std::uint8_t v) {
    return vnew_token(s, a, b, TypedRef{&v, type_code(ValueType::character), 0});
  }
  static int put_gap(Stream s, SyncMark* a, SyncMark* b) {
    if (stream_value_type(s) == FieldType::int16) return put_int(s, a, b, kGapInt);
    return put_enum(s, a, b, 0);
  }
};

// The stream from ^left to ^right as marks (by number) and token values, e.g. "1 [b] 3 [p] 2".
std::string dump(Stream s);

// Checks the stream invariant of every stream; returns the first fault found, or "".
std::string check_streams();

}  // namespace korvan::testing
