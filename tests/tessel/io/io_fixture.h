// Shared by the io tests: a scratch current directory, and a reporter that keeps what it is told.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tessel/io/lfile_table.h"

namespace korvan::testing {

// "TAG|message" for every report made through record_report.
inline std::vector<std::string>& reports() {
  static std::vector<std::string> the_reports;
  return the_reports;
}

inline int record_report(const char* tag, const char* format, ...) {
  char message[512];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  reports().push_back(std::string(tag) + "|" + message);
  return 0;
}

// Runs each test in a fresh empty current directory, with a fresh lfile table.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("korvan-io-") + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    reports().clear();
  }
  void TearDown() override {
    lfile_reset();
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(dir_);
  }
  static void write_file(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  static std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

 private:
  std::filesystem::path home_;
  std::filesystem::path dir_;
};

}  // namespace korvan::testing
