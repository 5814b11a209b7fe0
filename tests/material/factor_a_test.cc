#include "material/factor_a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "material/chart_file.h"
#include "suite/gbk.h"
#include "support/chart_reference.h"
#include "support/chart_test.h"

namespace vesdoc::material {
namespace {

namespace ref = testing::ref;
using testing::Chart;
using testing::gbk;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Index i of the segment [i, i+1] of an ascending grid that v falls in, the end segments
// extended outwards.
int segment(const float* grid, int n, float v) {
  int i = 0;
  while (i < n - 2 && v > grid[i + 1]) ++i;
  return i;
}

// A at which curve k reaches b, read log-log with the B values as the grid.
float aOnCurve(const Chart& chart, int k, float b) {
  const float* row = chart.curves[k].b.data();
  const int i = segment(row, int(chart.aGrid.size()), b);
  return ref::logLog(b, row[i], row[i + 1], chart.aGrid[i], chart.aGrid[i + 1]);
}

// B at (a, t) between curves k and k+1, bilinear or across the two curves.
float bAt(const Chart& chart, int k, float a, float t, bool across) {
  const int i = segment(chart.aGrid.data(), int(chart.aGrid.size()), a);
  const std::vector<float>& lo = chart.curves[k].b;
  const std::vector<float>& hi = chart.curves[k + 1].b;
  const float a0 = chart.aGrid[i], a1 = chart.aGrid[i + 1];
  const float t0 = chart.curves[k].value, t1 = chart.curves[k + 1].value;
  if (across) {
    return ref::across(ref::logLog(a, a0, a1, lo[i], lo[i + 1]),
                       ref::logLog(a, a0, a1, hi[i], hi[i + 1]), t0, t1, t);
  }
  const float cell[2][2] = {{lo[i], lo[i + 1]}, {hi[i], hi[i + 1]}};
  return ref::cell(a, a0, a1, t, t0, t1, cell);
}

// The scan: eleven samples from aLow to aHigh, evenly spaced in log10 A, each made from the one
// before, then A read back log-log at b; capped at aMax.
float scan(const Chart& chart, int k, float t, float b, float aLow, float aHigh, bool across) {
  const long double step =
      0.1L * (static_cast<long double>(std::log10(double{aHigh})) - std::log10(double{aLow}));
  float as[11], bs[11];
  as[0] = aLow;
  for (int i = 0; i < 11; ++i) {
    bs[i] = bAt(chart, k, as[i], t, across);
    if (i < 10) {
      as[i + 1] = static_cast<float>(std::pow(10.0, double(std::log10(double{as[i]}) + step)));
    }
  }
  const int i = segment(bs, 11, b);
  const float a = ref::logLog(b, bs[i], bs[i + 1], as[i], as[i + 1]);
  return a > chart.aMax ? chart.aMax : a;
}

float elasticA(float b, float modulus) { return static_cast<float>(3.0 * b / (2.0 * modulus)); }

class FactorATest : public testing::ChartTest {
 protected:
  Chart chart = testing::standardChart();  // curves 100, 200, 400; aMax 0.01; bElastic 20
};

TEST_F(FactorATest, ElasticLineUpToBElastic) {
  chart.aMax = 1e-4f;  // the elastic A is never capped
  const std::string path = put("std.txt", chart);
  const float e300 = ref::linear(300, 200, 400, chart.curves[1].modulus, chart.curves[2].modulus);
  EXPECT_EQ(chartA(path.c_str(), 300, 20, 0), elasticA(20, e300));
  EXPECT_GT(chartA(path.c_str(), 300, 20, 0), chart.aMax);
  EXPECT_EQ(chartA(path.c_str(), 100, 7, 0), elasticA(7, chart.curves[0].modulus));
  // 3 B / 2 E rounded once to float, not step by step.
  for (int n = 0; n < 24; ++n) {
    const float b = 0.5f + n * 0.81f;
    EXPECT_EQ(chartA(path.c_str(), 300, b, 0), elasticA(b, e300)) << b;
  }
  // Below 1e-6 (and for a B that is not a number): 1e-6.
  for (float b : {1e-3f, 0.0f, -4.0f, kNaN}) {
    EXPECT_EQ(chartA(path.c_str(), 300, b, 0), 1e-6f) << b;
  }
  // Any larger B is read from the chart.
  const float above = std::nextafter(20.0f, 100.0f);
  EXPECT_EQ(chartA(path.c_str(), 100, above, 0), aOnCurve(chart, 0, above));
}

TEST_F(FactorATest, TopCurveIsNotExceededAnythingAboveIs) {
  const std::string path = put("std.txt", chart);
  EXPECT_EQ(chartA(path.c_str(), 400, 30, 0), aOnCurve(chart, 2, 30));
  EXPECT_EQ(messages(), "<missing>");
  EXPECT_EQ(chartA(path.c_str(), 400.5f, 30, 0), kChartFailure);
  EXPECT_EQ(chartA(path.c_str(), 450, 30, 1), kChartFailure);
  EXPECT_EQ(chartA(path.c_str(), 450, 30, 2), kChartFailure);
  // The nickel-alloy function has its own English text off the copper charts.
  const std::string nickel = put("nw6002.txt", chart);
  EXPECT_EQ(chartANickel(nickel.c_str(), 1000, 3, 1), kChartFailure);
  EXPECT_EQ(chartANickel(nickel.c_str(), 1000, 3, 0), kChartFailure);
  EXPECT_EQ(messages(), gbk("温度超界:400.5>400(Tmax)\r\ntemperature exceed:450>400(Tmax)\r\n"
                            "温度超界:450>400(Tmax)\r\n"
                            "temperature is out of the range:1000>400(Tmax)\r\n"
                            "温度超界:1000>400(Tmax)\r\n"));
}

TEST_F(FactorATest, YieldParameterChartReadsItsTopCurveAbove) {
  const Chart y = testing::yieldChart();  // 300 and 400 MPa
  const std::string path = put("Q370R-5.txt", y);
  EXPECT_EQ(chartA(path.c_str(), 480, 120, 0), aOnCurve(y, 1, 120));
  EXPECT_EQ(messages(), "<missing>");
  EXPECT_EQ(chartANickel(path.c_str(), 480, 120, 0), kChartFailure);
  EXPECT_EQ(messages(), gbk("温度超界:480>400(Tmax)\r\n"));
}

TEST_F(FactorATest, LowestCurveAndUpperCurveValueReadOneCurveUnbounded) {
  chart.aMax = 1e-3f;  // below the grid's end: the curve's A is not capped
  const std::string path = put("std.txt", chart);
  for (float c : {100.0f, 50.0f, kNaN}) {
    const float a = chartA(path.c_str(), c, 100, 0);
    EXPECT_EQ(a, aOnCurve(chart, 0, 100)) << c;
    EXPECT_GT(a, chart.aMax);
  }
  // Curve value of the upper bracketing curve, B below its top B.
  EXPECT_EQ(chartA(path.c_str(), 200, 50, 0), aOnCurve(chart, 1, 50));
  EXPECT_EQ(chartA(path.c_str(), 400, 74, 0), aOnCurve(chart, 2, 74));
}

TEST_F(FactorATest, AboveTheTopBGivesTheLargestA) {
  const std::string path = put("std.txt", chart);
  // At 300 the top B is interpolated between 97 and 75: 86.
  EXPECT_EQ(chartA(path.c_str(), 300, 86.5f, 0), chart.aMax);
  EXPECT_EQ(chartA(path.c_str(), 100, 111, 0), chart.aMax);
  EXPECT_EQ(messages(), "<missing>");
}

TEST_F(FactorATest, ScanBetweenTheBracketingCurves) {
  const std::string path = put("std.txt", chart);
  // Both curves reach B: from the lower-curve A to the upper-curve A.
  EXPECT_EQ(chartA(path.c_str(), 300, 40, 0),
            scan(chart, 1, 300, 40, aOnCurve(chart, 1, 40), aOnCurve(chart, 2, 40), false));
  EXPECT_EQ(chartA(path.c_str(), 150, 21, 0),
            scan(chart, 0, 150, 21, aOnCurve(chart, 0, 21), aOnCurve(chart, 1, 21), false));
  // B at or above the upper curve's top B but not above the interpolated top: up to aMax.
  EXPECT_EQ(chartA(path.c_str(), 300, 80, 0),
            scan(chart, 1, 300, 80, aOnCurve(chart, 1, 80), chart.aMax, false));
  EXPECT_EQ(chartA(path.c_str(), 300, 75, 0),
            scan(chart, 1, 300, 75, aOnCurve(chart, 1, 75), chart.aMax, false));
  // On the upper curve's value with B equal to its top B the scan runs too.
  EXPECT_EQ(chartA(path.c_str(), 200, 97, 0),
            scan(chart, 0, 200, 97, aOnCurve(chart, 0, 97), chart.aMax, false));
  // ... also where the chart's largest A lies below its grid's last A.
  chart.aMax = 5e-3f;
  EXPECT_EQ(chartA(put("low.txt", chart).c_str(), 200, 97, 0),
            scan(chart, 0, 200, 97, aOnCurve(chart, 0, 97), chart.aMax, false));
  chart = testing::standardChart();
  // The nickel-alloy function scans alike.
  EXPECT_EQ(chartANickel(put("ns336.txt", chart).c_str(), 300, 40, 0),
            scan(chart, 1, 300, 40, aOnCurve(chart, 1, 40), aOnCurve(chart, 2, 40), false));
}

TEST_F(FactorATest, ScanLowerCurveAIsBoundedBelow) {
  // A B below the lower curve's first point extrapolates below 1e-6 there.
  chart.bElastic = 0.05f;
  const std::string path = put("std.txt", chart);
  const float b = 0.08f;
  ASSERT_LT(aOnCurve(chart, 1, b), 1e-6f);
  EXPECT_EQ(chartA(path.c_str(), 300, b, 0),
            scan(chart, 1, 300, b, 1e-6f, aOnCurve(chart, 2, b), false));
}

TEST_F(FactorATest, ScanUpperCurveAIsCappedAtTheLargestA) {
  // The chart's largest A below the grid's end: the upper curve reaches B only beyond it.
  chart.aMax = 9e-4f;
  const std::string path = put("std.txt", chart);
  // A B at which the scan up to aMax and the scan up to the upper curve's own A differ.
  float b = 0;
  for (int n = 0; n < 200 && b == 0; ++n) {
    const float candidate = 46.0f + n * 0.05f;
    const float aHigh = aOnCurve(chart, 2, candidate);
    const float aLow = aOnCurve(chart, 1, candidate);
    if (aHigh > chart.aMax && scan(chart, 1, 300, candidate, aLow, chart.aMax, false) !=
                                  scan(chart, 1, 300, candidate, aLow, aHigh, false)) {
      b = candidate;
    }
  }
  ASSERT_NE(b, 0);
  ASSERT_LT(b, chart.curves[2].b.back());  // below the upper curve's top B
  EXPECT_EQ(chartA(path.c_str(), 300, b, 0),
            scan(chart, 1, 300, b, aOnCurve(chart, 1, b), chart.aMax, false));
}

TEST_F(FactorATest, AcrossCurveListChoosesTheSampleForm) {
  chart.curves[0].value = 10.0f;
  chart.curves[1].value = 250.0f;  // curves 10, 250, 400
  struct Case {
    const char* name;
    float c;
    int lower;
    bool across;
  } cases[] = {
      {"16mnr.txt", 20, 0, false},  {"16mnr.txt", 21, 0, true}, {"16mnr.txt", 299, 1, true},
      {"16mnr.txt", 300, 1, false}, {"4tiao.txt", 20, 0, true}, {"4tiao.txt", 300, 1, true},
      {"plain.txt", 21, 0, false},  {"x_B.txt", 300, 1, true},
  };
  for (const Case& k : cases) {
    const std::string path = put(k.name, chart);
    // A B at which the two forms give different A, so that the test tells them apart.
    float b = 0;
    float want = 0;
    for (int n = 0; n < 400 && b == 0; ++n) {
      const float candidate = 21.0f + n * 0.1f;
      const float aLow = aOnCurve(chart, k.lower, candidate);
      const float aHigh = aOnCurve(chart, k.lower + 1, candidate);
      const float across = scan(chart, k.lower, k.c, candidate, aLow, aHigh, true);
      const float bilinear = scan(chart, k.lower, k.c, candidate, aLow, aHigh, false);
      if (across != bilinear) {
        b = candidate;
        want = k.across ? across : bilinear;
      }
    }
    ASSERT_NE(b, 0) << k.name << " " << k.c;
    EXPECT_EQ(chartA(path.c_str(), k.c, b, 0), want) << k.name << " " << k.c;
  }
}

TEST_F(FactorATest, CopperChartReadsItsOneCurveBackwards) {
  Chart cu = testing::copperChart();  // 150 degrees, bElastic 4
  cu.aMax = 0.05f;
  const std::string path = put("copper.txt", cu);
  const float e0 = cu.curves[0].modulus;
  const std::vector<float>& v = cu.curves[0].b;
  const float b = std::sqrt(v[5] * v[6]);
  for (float c : {150.0f, 20.0f, kNaN}) {
    EXPECT_EQ(chartA(path.c_str(), c, b, 0), ref::logLog(b, v[5], v[6], cu.aGrid[5], cu.aGrid[6]))
        << c;
  }
  for (auto f : {chartA, chartANickel}) {
    EXPECT_EQ(f(path.c_str(), 100, 4, 0), elasticA(4, e0));
    EXPECT_EQ(f(path.c_str(), 100, 1e-3f, 0), 1e-6f);
    // The last B reads the grid's last A, capped at aMax; above it aMax.
    EXPECT_EQ(f(path.c_str(), 100, v[13], 0), cu.aMax);
    EXPECT_EQ(f(path.c_str(), 100, v[13] * 1.01f, 0), cu.aMax);
  }
  cu.aMax = 1.0f;
  EXPECT_EQ(chartA(put("copper2.txt", cu).c_str(), 100, v[13], 0),
            ref::logLog(v[13], v[12], v[13], cu.aGrid[12], cu.aGrid[13]));
  EXPECT_EQ(messages(), "<missing>");
  EXPECT_EQ(chartA(path.c_str(), 151, b, 0), kChartFailure);
  EXPECT_EQ(chartANickel(path.c_str(), 151, b, 1), kChartFailure);
  EXPECT_EQ(chartA(put("copper-Q370R.txt", cu).c_str(), 151, b, 1), kChartFailure);
  EXPECT_EQ(messages(), gbk("温度超界:151>150(Tmax)\r\ntemperature exceed:151>150(Tmax)\r\n"
                            "temperature exceed:151>150(Tmax)\r\n"));
}

TEST_F(FactorATest, UnreadableChartFailsAndWritesNothing) {
  Chart narrow = testing::standardChart();
  narrow.curves.resize(1);
  const std::string paths[] = {"", "../data/none.txt", put("wide.txt", testing::nickelChart()),
                               put("one.txt", narrow)};
  for (const std::string& path : paths) {
    EXPECT_EQ(chartA(path.c_str(), 900, 40, 0), kChartFailure) << path;
    EXPECT_EQ(chartA(path.c_str(), 150, 40, 0), kChartFailure) << path;
  }
  // 24 points are one too many for factor A of the nickel alloys.
  EXPECT_EQ(chartANickel(paths[2].c_str(), 900, 40, 0), kChartFailure);
  EXPECT_EQ(messages(), "<missing>");
}

TEST_F(FactorATest, NonPositiveValuesOnALogAxisFail) {
  chart.curves[1].b[0] = -2.0f;
  EXPECT_EQ(chartA(put("neg.txt", chart).c_str(), 300, 40, 0), kChartFailure);
  chart = testing::standardChart();
  chart.bElastic = -5.0f;  // B of zero gets past the elastic line
  EXPECT_EQ(chartA(put("elastic.txt", chart).c_str(), 300, 0.0f, 0), kChartFailure);
}

}  // namespace
}  // namespace vesdoc::material
