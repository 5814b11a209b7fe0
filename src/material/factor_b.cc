/*
 * Reads B off a chart for a given A and curve value. Both entry points pass their BVariant to
 * factorB, which sends copper charts to copperB and the rest to generalB. Each reader loads the
 * chart into a local ChartArrays, settles the curve value, then holds A to the chart's range, and
 * only then takes B from the elastic line or from the curves. A failing step ends the reading with
 * kChartFailure.
 */
#include "material/factor_b.h"

#include <cmath>
#include <cstring>

#include "material/chart_family.h"
#include "material/chart_file.h"
#include "material/chart_interpolation.h"
#include "material/exceed_line.h"
#include "material/texts.h"

namespace vesdoc::material {
namespace {

constexpr float kMinA = 1e-6f;
// Up to this A (included) B lies on the elastic line B = 2/3 A E.
constexpr float kElasticEndA = 1e-5f;

// What tells chartB and chartBNickel apart.
struct BVariant {
  ChartCapacity capacity;
  bool yieldTextsOnCopper;  // "Q370R" in a copper chart's path selects the yield-strength texts
  bool yieldClamp;          // yield-parameter charts take a curve value above them as the top
  bool alwaysAcross;        // B between curves always from the two bracketing curves
};

constexpr BVariant kStandardB{kChartCapacity, true, true, false};
constexpr BVariant kNickelB{kNickelBCapacity, false, false, true};

float exceeded(const char* opening, const char* closing, float curveValue, float top) {
  appendExceedLine(opening, curveValue, top, closing);
  return kChartFailure;
}

// The floor is applied last, so it wins over aMax. A zero, negative or NaN A becomes 1e-6, which
// lies below kElasticEndA and is therefore read on the elastic line.
float clampA(float a, float aMax) {
  if (a > aMax) a = aMax;
  if (!(a >= kMinA)) a = kMinA;  // NaN too
  return a;
}

// The double constants keep the product in double until the final rounding. A = 1e-5 with E =
// 200000 gives B = 1.333.
float elasticB(float a, float modulus) { return static_cast<float>(2.0 * a * modulus / 3.0); }

float copperB(const char* path, float a, float curveValue, short language,
              const BVariant& variant) {
  ChartArrays chart;
  if (!readChart(path, kCopperPoints, kCopperCurves, variant.capacity, chart)) {
    return kChartFailure;
  }
  const float t0 = chart.curveValues[0];
  const float passed = curveValue;
  if (!(curveValue >= t0)) curveValue = t0;
  if (curveValue > t0) {
    // The search covers the whole path, folder names included, and is case-sensitive. It changes
    // only the wording of the message; the result is kChartFailure either way.
    const bool yield = variant.yieldTextsOnCopper && std::strstr(path, "Q370R") != nullptr;
    if (yield) {
      return exceeded(language == 1 ? text::kYieldExceedEnglish : text::kYieldExceed,
                      text::kYieldMax, passed, t0);
    }
    return exceeded(language == 1 ? text::kTemperatureExceedEnglish : text::kTemperatureExceed,
                    text::kTemperatureMax, passed, t0);
  }
  a = clampA(a, chart.aMax());
  if (a <= kElasticEndA) return finiteOrFailure(elasticB(a, chart.moduli[0]));
  // The elastic line takes no logarithm, so the chart's values are tested only once the curve
  // itself is needed.
  if (!logValuesPositive(chart)) return kChartFailure;
  return finiteOrFailure(interp1(kCopperPoints, chart.aGrid, chart.row(0), a, 1, 1));
}

float generalB(const char* path, float a, float curveValue, short language,
               const BVariant& variant) {
  ChartArrays chart;
  if (!readChart(path, 0, 0, variant.capacity, chart)) return kChartFailure;
  const short points = chart.pointCount;
  const short curves = chart.curveCount;
  const float lowest = chart.curveValues[0];
  const float top = chart.curveValues[curves - 1];
  const float passed = curveValue;
  if (!(curveValue >= lowest)) curveValue = lowest;
  // This must come before the test against top. With a top curve of 400, a value of 500 is read at
  // 400 on a yield-parameter chart, but fails where the variant has no clamp.
  if (variant.yieldClamp && isYieldParameterChart(path) && curveValue > top) curveValue = top;
  if (curveValue > top) {
    return exceeded(language == 1 ? text::kTemperatureExceedEnglish : text::kTemperatureExceed,
                    text::kTemperatureMax, passed, top);
  }
  a = clampA(a, chart.aMax());
  if (a <= kElasticEndA) {
    const float e = interp1(curves, chart.curveValues, chart.moduli, curveValue, 0, 0);
    return finiteOrFailure(elasticB(a, e));
  }
  if (!logValuesPositive(chart)) return kChartFailure;
  // A value that equals a curve is read from that row alone, without interpolating between curves.
  // Values moved to the lowest or top curve above were copied from this array, so the exact
  // comparison finds them.
  for (short k = 0; k < curves; ++k) {
    if (chart.curveValues[k] == curveValue) {
      return finiteOrFailure(interp1(points, chart.aGrid, chart.row(k), a, 1, 1));
    }
  }
  if (variant.alwaysAcross || isAcrossCurveChart(path, curveValue, false)) {
    return finiteOrFailure(
        interpCurves(points, curves, chart.aGrid, chart.curveValues, chart.bTable, a, curveValue));
  }
  return finiteOrFailure(interp2(points, curves, chart.aGrid, chart.curveValues, chart.bTable, a,
                                 curveValue, 1, 0, 1));
}

float factorB(const char* path, float a, float curveValue, short language,
              const BVariant& variant) {
  if (isCopperChart(path)) return copperB(path, a, curveValue, language, variant);
  return generalB(path, a, curveValue, language, variant);
}

}  // namespace

float chartB(const char* path, float a, float curveValue, short language) {
  return factorB(path, a, curveValue, language, kStandardB);
}

float chartBNickel(const char* path, float a, float curveValue, short language) {
  return factorB(path, a, curveValue, language, kNickelB);
}

}  // namespace vesdoc::material
