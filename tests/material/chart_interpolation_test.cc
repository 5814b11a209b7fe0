/*
 * Checks the chart interpolation functions, from the segment search through one-axis and two-axis
 * reads to the read across neighbouring curves. Expected values come either from worked numbers or
 * from the helpers in `ref`. Where a result is compared with EXPECT_EQ, the order of float
 * operations is part of the contract, so an algebraically equal rewrite can fail; EXPECT_FLOAT_EQ
 * leaves room for rounding in logs and powers. The tests share no mutable state, only the constant
 * chart kA, kT, kB.
 */
#include "material/chart_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "material/chart_file.h"
#include "support/chart_reference.h"

namespace vesdoc::material {
namespace {

namespace ref = testing::ref;

TEST(ChartInterpolation, SegmentSearch) {
  // Five points make segments 0 to 3. Values beyond either end stay in the end segment, and NaN
  // lands in the last one.
  const float grid[] = {1, 2, 4, 8, 16};
  struct Case {
    float v;
    short segment;
  } cases[] = {
      {0.5f, 0},
      {1, 0},
      {1.5f, 0},
      {2, 0},  // a grid point ends its segment
      {2.5f, 1},
      {4, 1},
      {8, 2},
      {9, 3},
      {16, 3},
      {99, 3},
      {std::numeric_limits<float>::quiet_NaN(), 3},
  };
  for (const Case& c : cases) EXPECT_EQ(findSegment(5, grid, c.v), c.segment) << c.v;
  // Two points leave only segment 0, whatever the value.
  EXPECT_EQ(findSegment(2, grid, 0.0f), 0);
  EXPECT_EQ(findSegment(2, grid, 9.0f), 0);
}

TEST(ChartInterpolation, Interp1AtGridPointsGivesTheirValues) {
  const float x[] = {1e-5f, 4e-5f, 3e-4f, 2e-3f};
  const float y[] = {1.5f, 6.0f, 40.0f, 90.0f};
  for (int i = 0; i < 4; ++i) {
    // From the second point on, x[i] is the upper end of its segment, so this also checks that the
    // weight there reaches one.
    EXPECT_FLOAT_EQ(interp1(4, x, y, x[i], 1, 1), y[i]) << i;
    EXPECT_FLOAT_EQ(interp1(4, x, y, x[i], 0, 0), y[i]) << i;
  }
}

TEST(ChartInterpolation, Interp1ExtrapolatesLogLogAtBothEnds) {
  const float x[] = {1, 10};
  const float y[] = {10, 100};
  // Slope 1 on log axes: log10 of 100 is 2, one decade past the end, so log10 y goes from 2 to 3.
  EXPECT_FLOAT_EQ(interp1(2, x, y, 100, 1, 1), 1000.0f);
  EXPECT_FLOAT_EQ(interp1(2, x, y, 0.1f, 1, 1), 1.0f);
  // The exact bytes of the float steps.
  EXPECT_EQ(interp1(2, x, y, 3.7f, 1, 1), ref::logLog(3.7f, 1, 10, 10, 100));
}

TEST(ChartInterpolation, Interp1FlagsOtherThanOneAreLinear) {
  const float x[] = {1, 3, 10};
  const float y[] = {10, 30, 100};
  // Only the value 1 selects a log axis; 2 and -1 must not count as merely nonzero.
  for (short flag : {0, 2, -1}) {
    // 5 lies in [3, 10], so the linear result is near 30 + 2/7 * 70 = 50.
    EXPECT_EQ(interp1(3, x, y, 5, flag, flag), ref::linear(5, 3, 10, 30, 100)) << flag;
    EXPECT_EQ(interp1(3, x, y, 5, 1, flag),
              ref::linear(ref::lg(5), ref::lg(3), ref::lg(10), 30, 100))
        << flag;
    // With only y logarithmic, the weight stays linear in x and the interpolated logarithm is
    // raised back at the end.
    EXPECT_EQ(interp1(3, x, y, 5, flag, 1),
              ref::pow10(ref::linear(5, 3, 10, ref::lg(30), ref::lg(100))))
        << flag;
  }
}

TEST(ChartInterpolation, Interp1TwoPointGridIsOneSegment) {
  const float x[] = {2, 4};
  const float y[] = {5, 9};
  for (float v : {-10.0f, 2.0f, 3.0f, 4.0f, 50.0f}) {
    EXPECT_EQ(interp1(2, x, y, v, 0, 0), ref::linear(v, 2, 4, 5, 9)) << v;
  }
}

TEST(ChartInterpolation, Interp1EqualNeighboursGiveTheFirstValue) {
  const float x[] = {1, 2, 2, 5};
  const float y[] = {3, 4, 7, 9};
  EXPECT_EQ(interp1(4, x, y, 2, 0, 0), 4.0f);  // segment [1, 2]: x0 1, x1 2
  const float flat[] = {2, 2};
  // Both x are 2, so the segment has no width to divide by; the first y, 4, is returned even for
  // 9.
  EXPECT_EQ(interp1(2, flat, y + 1, 9, 0, 0), 4.0f);
  EXPECT_FLOAT_EQ(interp1(2, flat, y + 1, 9, 1, 1), 4.0f);
}

TEST(ChartInterpolation, BadInputGivesTheFailureValue) {
  const float x[] = {1, 2, 3};
  const float y[] = {1, 2, 3};
  const float zeroY[] = {0, 2, 3};
  const float negX[] = {-1, 2, 3};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Interpolation needs at least two points.
  EXPECT_EQ(interp1(1, x, y, 1, 0, 0), kChartFailure);
  EXPECT_EQ(interp1(0, x, y, 1, 0, 0), kChartFailure);
  EXPECT_EQ(interp1(3, x, y, 0, 1, 0), kChartFailure);
  EXPECT_EQ(interp1(3, x, y, -2, 1, 1), kChartFailure);
  EXPECT_EQ(interp1(3, x, y, nan, 1, 1), kChartFailure);
  // 1.5 falls in the first segment, whose lower y of 0 has no logarithm.
  EXPECT_EQ(interp1(3, x, zeroY, 1.5f, 0, 1), kChartFailure);
  EXPECT_EQ(interp1(3, negX, y, 1.5f, 1, 0), kChartFailure);
  // Linear axes take any value.
  EXPECT_EQ(interp1(3, negX, zeroY, 1.5f, 0, 0), ref::linear(1.5f, -1, 2, 0, 2));

  const float t[] = {100, 200};
  // Two rows of three: 1, 2, 3 at t 100 and 0, 5, 6 at t 200.
  const float v[] = {1, 2, 3, 0, 5, 6};
  EXPECT_EQ(interp2(1, 2, x, t, v, 1, 150, 1, 0, 1), kChartFailure);
  EXPECT_EQ(interp2(3, 1, x, t, v, 1, 150, 1, 0, 1), kChartFailure);
  EXPECT_EQ(interp2(3, 2, x, t, v, 1.5f, 150, 1, 0, 1), kChartFailure);  // value 0 in the cell
  // Here the t axis is the logarithmic one, so a negative t fails.
  EXPECT_EQ(interp2(3, 2, x, t, v, 1.5f, -1, 0, 1, 0), kChartFailure);
  EXPECT_EQ(interpCurves(3, 1, x, t, v, 1.5f, 100), kChartFailure);
  EXPECT_EQ(interpCurves(3, 2, x, t, v, 1.5f, 250), kChartFailure);  // above every curve
}

// A small chart: 4 A points, curves at 100, 200, 400.
constexpr float kA[] = {1e-5f, 1e-4f, 1e-3f, 1e-2f};
constexpr float kT[] = {100, 200, 400};
// Stored curve by curve: point i of curve j is kB[j * 4 + i], so A 1e-3 on curve 200 is kB[6] =
// 60.
constexpr float kB[] = {1.3f, 12.0f, 70.0f, 95.0f,   // 100
                        1.2f, 10.5f, 60.0f, 80.0f,   // 200
                        1.1f, 9.0f,  48.0f, 62.0f};  // 400

TEST(ChartInterpolation, Interp2AtNodesAndAlongCurves) {
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(interp2(4, 3, kA, kT, kB, kA[i], kT[j], 1, 0, 1), kB[j * 4 + i]);
    }
  }
  // t on a curve: the value along that curve alone, exactly as one log-log segment.
  for (int j = 0; j < 3; ++j) {
    // The neighbouring curve must get weight zero and leave no rounding trace.
    EXPECT_EQ(interp2(4, 3, kA, kT, kB, 3e-4f, kT[j], 1, 0, 1),
              ref::logLog(3e-4f, kA[1], kA[2], kB[j * 4 + 1], kB[j * 4 + 2]))
        << j;
  }
  // Inside a cell.
  const float cell[2][2] = {{kB[5], kB[6]}, {kB[9], kB[10]}};
  // 310 lies 0.55 of the way from curve 200 to curve 400.
  EXPECT_EQ(interp2(4, 3, kA, kT, kB, 3e-4f, 310, 1, 0, 1),
            ref::cell(3e-4f, kA[1], kA[2], 310, 200, 400, cell));
  // Linear everywhere.
  const float flat[] = {1, 2, 3, 4};
  // One array serves as both grids and the values; the centre of the cell is the mean of 1 to 4.
  EXPECT_FLOAT_EQ(interp2(2, 2, flat, flat + 2, flat, 1.5f, 3.5f, 0, 0, 0), 2.5f);
}

TEST(ChartInterpolation, Interp2EqualGridNeighboursWeighTheFirst) {
  const float t[] = {100, 100};
  // Curves with equal t give the second one no weight, so the result is 12 and not 10.5, although
  // 150 lies above both.
  EXPECT_EQ(interp2(4, 2, kA, t, kB, kA[1], 150, 1, 0, 1), ref::pow10(ref::lg(kB[1])));
}

TEST(ChartInterpolation, InterpCurvesOnAndBetweenCurves) {
  // On curve k: B along curve k.
  for (int k = 0; k < 3; ++k) {
    // Even on a curve, B takes one more trip through log10 and back, which can change its last
    // bit.
    EXPECT_EQ(interpCurves(4, 3, kA, kT, kB, 3e-4f, kT[k]),
              ref::pow10(ref::lg(ref::logLog(3e-4f, kA[1], kA[2], kB[k * 4 + 1], kB[k * 4 + 2]))))
        << k;
  }
  // Each bracketing curve is read at A first, and only then are the two B values combined by curve
  // value.
  const float bLow = ref::logLog(3e-4f, kA[1], kA[2], kB[5], kB[6]);
  const float bHigh = ref::logLog(3e-4f, kA[1], kA[2], kB[9], kB[10]);
  EXPECT_EQ(interpCurves(4, 3, kA, kT, kB, 3e-4f, 310), ref::across(bLow, bHigh, 200, 400, 310));
  // The float steps of the across form, over both brackets and the three A segments.
  struct Case {
    float a;
    // The segment is written out by hand; 4e-2 lies past the last A and extrapolates segment 2.
    int segment;
  } at[] = {{2e-5f, 0}, {3e-4f, 1}, {5e-3f, 2}, {4e-2f, 2}};
  for (const Case& p : at) {
    for (float c : {101.0f, 150.0f, 199.5f, 210.0f, 257.0f, 333.0f, 399.0f}) {
      // Curve values up to 200 use the lower pair of curves, so 199.5 takes pair 0 and 210 pair 1.
      const int k = c <= kT[1] ? 0 : 1;
      const int i = p.segment;
      const float lo = ref::logLog(p.a, kA[i], kA[i + 1], kB[k * 4 + i], kB[k * 4 + i + 1]);
      const float hi =
          ref::logLog(p.a, kA[i], kA[i + 1], kB[(k + 1) * 4 + i], kB[(k + 1) * 4 + i + 1]);
      EXPECT_EQ(interpCurves(4, 3, kA, kT, kB, p.a, c), ref::across(lo, hi, kT[k], kT[k + 1], c))
          << p.a << " " << c;
    }
  }
  // Within float precision the same as interp2.
  EXPECT_FLOAT_EQ(interpCurves(4, 3, kA, kT, kB, 3e-4f, 310),
                  interp2(4, 3, kA, kT, kB, 3e-4f, 310, 1, 0, 1));
  // Equal bracketing curve values: B on the lower one.
  const float t[] = {100, 100, 400};
  // Curves 0 and 1 share the value 100, so the result is 12 from curve 0 and not 10.5.
  EXPECT_FLOAT_EQ(interpCurves(4, 3, kA, t, kB, kA[1], 100), kB[1]);
}

}  // namespace
}  // namespace vesdoc::material
