// A tessel written as text for each test, the time evaluators installed, and the error reports
// collected as "TAG: message".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/tessel_text.h"
#include "tessel/core/marks.h"
#include "tessel/core/tessel.h"
#include "tessel/io/error.h"
#include "tessel/machine/timepoint.h"
#include "tessel/time/duration.h"
#include "tessel/time/order.h"
#include "tessel/time/time_expr.h"

namespace korvan::testing {

inline std::vector<std::string>& time_reports() {
  static std::vector<std::string> reports;
  return reports;
}

inline void collect_time_report(const char* tag, const char* message) {
  time_reports().push_back(std::string(tag) + ": " + message);
}

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_error_reporting();
    set_error_callback(collect_time_report);
    time_reports().clear();
    reset_order_cache();
  }
  void TearDown() override { reset_error_reporting(); }

  // Builds the tessel; marks are written @n.
  void build(std::string_view line) {
    text_ = std::make_unique<TesselText>(line);
    ASSERT_TRUE(text_->ok()) << text_->error();
    install_time_evaluators();
  }
  SyncMark* mark(int n) const { return text_->mark(n); }
  const TesselText& text() const { return *text_; }

  // Mark @n plus an offset in Ms.
  Timepoint at(int n, std::int32_t offset = 0, std::uint8_t kind = kMarkOffset) const {
    Timepoint tp;
    tp.mark = n == 0 ? tessel_state().left : n == -1 ? tessel_state().right : mark(n);
    tp.time_stream = Stream::Ms;
    tp.offset = offset;
    tp.kind = kind;
    return tp;
  }
  Timepoint plain(int n) const { return at(n, 0, kPlainMark); }

  static std::vector<std::string>& reports() { return time_reports(); }

 private:
  std::unique_ptr<TesselText> text_;
};

}  // namespace korvan::testing
