#include "material/factor_b.h"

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

// The standard chart's B on curve k at a, for an a inside the grid segment [i, i+1].
float onCurve(const Chart& chart, int k, float a, int i) {
  return ref::logLog(a, chart.aGrid[i], chart.aGrid[i + 1], chart.curves[k].b[i],
                     chart.curves[k].b[i + 1]);
}

// B between curves k and k+1 at (a, t), a inside [i, i+1]: bilinear and across-curve forms.
float bilinear(const Chart& chart, int k, int i, float a, float t) {
  const float b[2][2] = {{chart.curves[k].b[i], chart.curves[k].b[i + 1]},
                         {chart.curves[k + 1].b[i], chart.curves[k + 1].b[i + 1]}};
  return ref::cell(a, chart.aGrid[i], chart.aGrid[i + 1], t, chart.curves[k].value,
                   chart.curves[k + 1].value, b);
}
float acrossCurves(const Chart& chart, int k, int i, float a, float t) {
  return ref::across(onCurve(chart, k, a, i), onCurve(chart, k + 1, a, i), chart.curves[k].value,
                     chart.curves[k + 1].value, t);
}

// An a in segment [i, i+1] at which the two forms differ in their last bits at t, so that a
// test tells them apart.
float telling(const Chart& chart, int k, int i, float t) {
  for (int n = 1; n < 200; ++n) {
    const float a = static_cast<float>(
        chart.aGrid[i] * std::pow(double(chart.aGrid[i + 1]) / chart.aGrid[i], n / 200.0));
    if (bilinear(chart, k, i, a, t) != acrossCurves(chart, k, i, a, t)) return a;
  }
  ADD_FAILURE() << "no telling A at " << t;
  return chart.aGrid[i];
}

float elastic(float a, float modulus) { return static_cast<float>(2.0 * a * modulus / 3.0); }

class FactorBTest : public testing::ChartTest {
 protected:
  Chart chart = testing::standardChart();  // curves 100, 200, 400; aMax 0.01
};

TEST_F(FactorBTest, CurveValueBelowTheLowestCurveReadsTheLowest) {
  const std::string path = put("std.txt", chart);
  const float a = 3e-4f;  // segment [1.5e-4, 6e-4]
  for (float c : {100.0f, 50.0f, -300.0f, kNaN}) {
    EXPECT_EQ(chartB(path.c_str(), a, c, 0), onCurve(chart, 0, a, 2)) << c;
  }
}

TEST_F(FactorBTest, CurveValueOnACurveReadsThatCurveAlone) {
  // Also on a chart of the across-curve list ("T2" in a folder name counts).
  for (const char* name : {"std.txt", "T2/std.txt"}) {
    const std::string path = put(name, chart);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(chartB(path.c_str(), 3e-4f, chart.curves[k].value, 0), onCurve(chart, k, 3e-4f, 2))
          << name << " " << k;
    }
  }
}

TEST_F(FactorBTest, BetweenCurvesBilinearOrAcrossByTheList) {
  const float c = 310.0f;
  const float a = telling(chart, 1, 2, c);
  struct Case {
    const char* name;
    bool across;
  } cases[] = {
      {"std.txt", false},    {"T2/std.txt", true}, {"ns321.txt", true},  {"user_B.txt", true},
      {"Q370R.txt", true},   {"TA10.txt", true},   {"4tiao.txt", false},  // only factor A takes it
      {"t2/std.txt", false},                                              // case-sensitive
  };
  for (const Case& k : cases) {
    const std::string path = put(k.name, chart);
    const float want = k.across ? acrossCurves(chart, 1, 2, a, c) : bilinear(chart, 1, 2, a, c);
    EXPECT_EQ(chartB(path.c_str(), a, c, 0), want) << k.name;
  }
  // The nickel-alloy function always reads across the curves.
  EXPECT_EQ(chartBNickel(put("ns334.txt", chart).c_str(), a, c, 0),
            acrossCurves(chart, 1, 2, a, c));
}

TEST_F(FactorBTest, SixteenMnrCountsOnlyInsideItsWindow) {
  chart.curves[0].value = 10.0f;
  chart.curves[1].value = 250.0f;  // curves 10, 250, 400
  const std::string path = put("16mnr.txt", chart);
  struct Case {
    float c;
    int lower;
    bool across;
  } cases[] = {{20, 0, false}, {21, 0, true}, {299, 1, true}, {300, 1, false}};
  for (const Case& k : cases) {
    const float a = telling(chart, k.lower, 2, k.c);
    const float want =
        k.across ? acrossCurves(chart, k.lower, 2, a, k.c) : bilinear(chart, k.lower, 2, a, k.c);
    EXPECT_EQ(chartB(path.c_str(), a, k.c, 0), want) << k.c;
  }
  // Outside the window, another entry of the list still counts.
  const float a = telling(chart, 0, 2, 20);
  EXPECT_EQ(chartB(put("16mnr-H68.txt", chart).c_str(), a, 20, 0),
            acrossCurves(chart, 0, 2, a, 20));
}

TEST_F(FactorBTest, ElasticPartUpToOneHundredThousandth) {
  const std::string path = put("std.txt", chart);
  const float e300 = ref::linear(300, 200, 400, chart.curves[1].modulus, chart.curves[2].modulus);
  EXPECT_EQ(chartB(path.c_str(), 1e-5f, 300, 0), elastic(1e-5f, e300));
  EXPECT_EQ(chartB(path.c_str(), 4e-6f, 100, 0), elastic(4e-6f, chart.curves[0].modulus));
  // 2 A E / 3 rounded once to float, not step by step: a float evaluation differs in the last
  // bit for about one A in four.
  for (int n = 0; n < 24; ++n) {
    const float a = 1e-6f + n * 3.7e-7f;
    EXPECT_EQ(chartB(path.c_str(), a, 300, 0), elastic(a, e300)) << a;
  }
  // The next float above 1e-5 is read from the chart (below its first point: extrapolated).
  const float next = std::nextafter(1e-5f, 1.0f);
  EXPECT_EQ(chartB(path.c_str(), next, 100, 0), onCurve(chart, 0, next, 0));
  // A of zero, below zero or NaN counts as 1e-6.
  for (float a : {0.0f, -0.5f, kNaN, 1e-9f}) {
    EXPECT_EQ(chartB(path.c_str(), a, 300, 0), elastic(1e-6f, e300)) << a;
  }
}

TEST_F(FactorBTest, AAboveTheChartIsReadAtItsLargestA) {
  const std::string path = put("std.txt", chart);
  EXPECT_EQ(chartB(path.c_str(), 0.5f, 200, 0), onCurve(chart, 1, 0.01f, 4));
  chart.aMax = 1e-3f;  // below the grid's end
  EXPECT_EQ(chartB(put("std2.txt", chart).c_str(), 0.5f, 200, 0), onCurve(chart, 1, 1e-3f, 3));
}

TEST_F(FactorBTest, CurveValueAboveTheChartWritesAnExceedLine) {
  const std::string path = put("std.txt", chart);
  EXPECT_EQ(messages(), "<missing>");
  EXPECT_EQ(chartB(path.c_str(), 3e-4f, 500, 0), kChartFailure);
  EXPECT_EQ(messages(), gbk("温度超界:500>400(Tmax)\r\n"));
  // Also in the elastic part; the next line stands below the first.
  EXPECT_EQ(chartB(path.c_str(), 1e-6f, 437.5f, 1), kChartFailure);
  EXPECT_EQ(chartBNickel(put("ns335.txt", chart).c_str(), 1e-6f, 400.25f, 2), kChartFailure);
  EXPECT_EQ(messages(), gbk("温度超界:500>400(Tmax)\r\ntemperature exceed:437.5>400(Tmax)\r\n"
                            "温度超界:400.25>400(Tmax)\r\n"));
}

TEST_F(FactorBTest, ExceedNumbersAreWrittenLikeAStreamWritesFloats) {
  chart.curves[2].value = 1234567.0f;
  const std::string path = put("std.txt", chart);
  EXPECT_EQ(chartB(path.c_str(), 3e-4f, 2.5e7f, 1), kChartFailure);
  EXPECT_EQ(messages(), "temperature exceed:2.5e+07>1.23457e+06(Tmax)\r\n");
}

TEST_F(FactorBTest, LostExceedLineStillFails) {
  const std::string path = put("std.txt", chart);
  inst.removeDirectory("tem");
  EXPECT_EQ(chartB(path.c_str(), 3e-4f, 500, 0), kChartFailure);
}

TEST_F(FactorBTest, YieldParameterChartClampsToItsTopCurve) {
  const Chart y = testing::yieldChart();  // curves 300 and 400 MPa
  for (const char* name : {"Q370R-2.txt", "06Ni9DR/b.txt"}) {
    const std::string path = put(name, y);
    const float a = std::sqrt(y.aGrid[4] * y.aGrid[5]);
    EXPECT_EQ(chartB(path.c_str(), a, 520, 0), onCurve(y, 1, a, 4)) << name;
    EXPECT_EQ(messages(), "<missing>");
    // No clamp in the nickel-alloy function.
    EXPECT_EQ(chartBNickel(path.c_str(), a, 520, 1), kChartFailure);
    EXPECT_EQ(messages(), "temperature exceed:520>400(Tmax)\r\n");
    inst.remove("tem/m71");
  }
}

TEST_F(FactorBTest, CopperChartHasOneCurve) {
  const Chart cu = testing::copperChart();  // 150 degrees, 14 points
  const float e0 = cu.curves[0].modulus;
  const float a = std::sqrt(cu.aGrid[6] * cu.aGrid[7]);
  for (const char* name : {"copper.txt", "copper/ns334.txt"}) {
    const std::string path = put(name, cu);
    for (float c : {150.0f, 20.0f, kNaN}) {
      EXPECT_EQ(chartB(path.c_str(), a, c, 0), onCurve(cu, 0, a, 6)) << name << c;
      EXPECT_EQ(chartBNickel(path.c_str(), a, c, 0), onCurve(cu, 0, a, 6)) << name << c;
    }
    EXPECT_EQ(chartB(path.c_str(), 8e-6f, 100, 0), elastic(8e-6f, e0));
    // 1e-5 itself is elastic too; the next float is read from the curve.
    EXPECT_EQ(chartB(path.c_str(), 1e-5f, 100, 0), elastic(1e-5f, e0));
    const float next = std::nextafter(1e-5f, 1.0f);
    EXPECT_EQ(chartB(path.c_str(), next, 100, 0), onCurve(cu, 0, next, 0));
    EXPECT_EQ(chartB(path.c_str(), 7.0f, 100, 0), onCurve(cu, 0, cu.aMax, 12));
  }
  EXPECT_EQ(messages(), "<missing>");
  EXPECT_EQ(chartB("../data/copper.txt", a, 150.5f, 0), kChartFailure);
  EXPECT_EQ(messages(), gbk("温度超界:150.5>150(Tmax)\r\n"));
}

TEST_F(FactorBTest, CopperChartWithQ370RWritesTheYieldStrengthTexts) {
  const std::string path = put("copper-Q370R.txt", testing::copperChart());
  EXPECT_EQ(chartB(path.c_str(), 1e-3f, 200, 0), kChartFailure);
  EXPECT_EQ(chartB(path.c_str(), 1e-3f, 200, 1), kChartFailure);
  EXPECT_EQ(chartBNickel(path.c_str(), 1e-3f, 200, 1), kChartFailure);
  EXPECT_EQ(messages(), gbk("屈服限超界:200>150(Relmax)\r\nRel exceed:200>150(Relmax)\r\n"
                            "temperature exceed:200>150(Tmax)\r\n"));
}

TEST_F(FactorBTest, UnreadableChartFailsAndWritesNothing) {
  Chart wide = testing::nickelChart();  // 24 points, 9 curves
  Chart copperTwo = testing::standardChart();
  const std::string paths[] = {"", "../data/none.txt", put("wide.txt", wide),
                               put("copper2.txt", copperTwo)};
  for (const std::string& path : paths) {
    EXPECT_EQ(chartB(path.c_str(), 3e-4f, 900, 0), kChartFailure) << path;
    EXPECT_EQ(chartB(path.c_str(), 3e-4f, 150, 0), kChartFailure) << path;
  }
  EXPECT_EQ(chartBNickel("", 3e-4f, 900, 0), kChartFailure);
  EXPECT_EQ(messages(), "<missing>");
}

TEST_F(FactorBTest, NickelChartOfFullSize) {
  const Chart ni = testing::nickelChart();  // curves 40, 100, ..., 520
  const std::string path = put("n06230.txt", ni);
  const float a = std::sqrt(ni.aGrid[10] * ni.aGrid[11]);
  EXPECT_EQ(chartBNickel(path.c_str(), a, 520, 0), onCurve(ni, 8, a, 10));
  EXPECT_EQ(chartBNickel(path.c_str(), a, 130, 0), acrossCurves(ni, 1, 10, a, 130));
}

TEST_F(FactorBTest, ChartWithANonPositiveValueFailsOffTheElasticPart) {
  chart.curves[2].b[5] = 0.0f;
  const std::string path = put("std.txt", chart);
  EXPECT_EQ(chartB(path.c_str(), 3e-4f, 100, 0), kChartFailure);
  EXPECT_EQ(chartB(path.c_str(), 1e-5f, 100, 0), elastic(1e-5f, chart.curves[0].modulus));
}

}  // namespace
}  // namespace vesdoc::material
