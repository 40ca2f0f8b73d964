/*
 * Checks the tilt filter's coefficient tables in two ways: against fixed rows, and by the
 * attenuation the rows produce. The lookup goes through one table at a time, and select_rate
 * changes which one it reads, so the rate test depends on the order of its steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "synth/tilt_table.h"

namespace korvan {
namespace {

// Magnitude of a filter that adds a times the input to b and c times its last two outputs. At 0 Hz
// this is a / (1 - b - c): entry 1 gives 0.886208 / 0.886315, about 0.9999.
double gain_at(const TiltABC<float>& h, double f, double sr) {
  const double w = 2 * std::numbers::pi * f / sr;
  const double re = 1 - h.b * std::cos(w) - h.c * std::cos(2 * w);
  const double im = h.b * std::sin(w) + h.c * std::sin(2 * w);
  return h.a / std::sqrt(re * re + im * im);
}

struct Row {
  int entry;
  float a, b, c;
};

TEST(TiltTable, RowsAt11025Hz) {
  const TiltArrayFunction<float> tilt;
  const Row rows[] = {{0, 1, 0, 0},
                      {1, 0.886208f, 0.156372f, -0.042687f},
                      {2, 0.804033f, 0.260452f, -0.064072f},
                      {10, 0.399786f, 0.844097f, -0.240510f},
                      {20, 0.160586f, 1.314808f, -0.468986f},
                      {30, 0.059808f, 1.629691f, -0.678249f},
                      {35, 0.036106f, 1.773188f, -0.792085f},
                      {41, 0.036106f, 1.773188f, -0.792085f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.entry);
    EXPECT_NEAR(tilt(r.entry).a, r.a, 2e-6);
    EXPECT_NEAR(tilt(r.entry).b, r.b, 2e-6);
    EXPECT_NEAR(tilt(r.entry).c, r.c, 2e-6);
  }
}

// Each entry really tilts by its index, with unit gain at 300 Hz, up to the deepest it reaches.
TEST(TiltTable, EntryKAttenuates3000HzByKdB) {
  const TiltArrayFunction<float> tilt;
  for (int k = 1; k <= 35; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(tilt_db(tilt(k), 3000, 11025), -k, 0.011);
    EXPECT_NEAR(gain_at(tilt(k), 300, 11025), 1.0, 1e-4);
  }
  // Past 35 the rows repeat the deepest one, so a larger index is still valid but tilts no
  // further.
  for (int k = 36; k <= 41; ++k) EXPECT_EQ(tilt(k).b, tilt(35).b);
}

TEST(TiltTable, RateTables) {
  TiltArrayFunction<float> tilt;
  const std::vector<TiltABC<float>>& t8000 = tilt.table(1);
  EXPECT_NEAR(t8000[1].a, 0.946127f, 2e-6);
  EXPECT_NEAR(t8000[1].b, 0.081997f, 2e-6);
  EXPECT_NEAR(t8000[1].c, -0.029001f, 2e-6);
  EXPECT_NE(t8000[32].b, t8000[33].b);
  // At this rate the rows stop changing at 33 instead of 35.
  EXPECT_EQ(t8000[33].b, t8000[41].b);

  EXPECT_STREQ(tilt.class_name(), "ArrayFunction");
  EXPECT_EQ(tilt.index_of(7), 7);
  // A rate of 22050 yields 0 and the lookup reads table 0. Selecting 8000 below moves it to table
  // 1.
  EXPECT_EQ(tilt.select_rate(22050), 0);
  EXPECT_EQ(tilt(1).b, tilt.table(0)[1].b);
  EXPECT_NE(tilt.select_rate(8000), 0);
  EXPECT_EQ(tilt(1).b, t8000[1].b);
}

}  // namespace
}  // namespace korvan
