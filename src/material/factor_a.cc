#include "material/factor_a.h"

#include <cmath>

#include "material/chart_family.h"
#include "material/chart_file.h"
#include "material/chart_interpolation.h"
#include "material/exceed_line.h"
#include "material/texts.h"

namespace vesdoc::material {
namespace {

// The lower bound of A, compared in double precision.
constexpr double kMinA = 1e-6;
// The scan between the two bracketing curves: samples evenly spaced in log10 A.
constexpr int kScanSamples = 11;
constexpr long double kScanStep = 0.1L;

// What tells chartA and chartANickel apart.
struct AVariant {
  ChartCapacity capacity;
  bool yieldClamp;            // yield-parameter charts take a curve value above them as the top
  const char* englishExceed;  // opening text of the exceed line off the copper charts
};

constexpr AVariant kStandardA{kChartCapacity, true, text::kTemperatureExceedEnglish};
constexpr AVariant kNickelA{kNickelACapacity, false, text::kTemperatureOutOfRangeEnglish};

float exceeded(const char* englishOpening, short language, float curveValue, float top) {
  appendExceedLine(language == 1 ? englishOpening : text::kTemperatureExceed, curveValue, top,
                   text::kTemperatureMax);
  return kChartFailure;
}

// A on the elastic line A = 3B / 2E, not below kMinA.
float elasticA(float b, float modulus) {
  const double a = 3.0 * b / (2.0 * modulus);
  if (!(a >= kMinA)) return static_cast<float>(kMinA);  // NaN too
  return finiteOrFailure(static_cast<float>(a));
}

float copperA(const char* path, float curveValue, float b, short language,
              const AVariant& variant) {
  ChartArrays chart;
  if (!readChart(path, kCopperPoints, kCopperCurves, variant.capacity, chart)) {
    return kChartFailure;
  }
  const float t0 = chart.curveValues[0];
  const float passed = curveValue;
  if (!(curveValue >= t0)) curveValue = t0;
  // The copper charts keep the plain temperature text in both functions.
  if (curveValue > t0) return exceeded(text::kTemperatureExceedEnglish, language, passed, t0);
  if (!(b > chart.bElastic())) return elasticA(b, chart.moduli[0]);
  const float* row = chart.row(0);
  if (b > row[kCopperPoints - 1]) return chart.aMax();
  if (!logValuesPositive(chart) || !(b > 0.0f)) return kChartFailure;
  float a = interp1(kCopperPoints, row, chart.aGrid, b, 1, 1);
  if (a > chart.aMax()) a = chart.aMax();
  return finiteOrFailure(a);
}

float generalA(const char* path, float curveValue, float b, short language,
               const AVariant& variant) {
  ChartArrays chart;
  if (!readChart(path, 0, 0, variant.capacity, chart)) return kChartFailure;
  const short points = chart.pointCount;
  const short curves = chart.curveCount;
  const float* t = chart.curveValues;
  const float lowest = t[0];
  const float top = t[curves - 1];
  const float aMax = chart.aMax();
  const float passed = curveValue;
  if (variant.yieldClamp && isYieldParameterChart(path) && curveValue > top) curveValue = top;
  if (curveValue > top) return exceeded(variant.englishExceed, language, passed, top);
  if (!(curveValue >= lowest)) curveValue = lowest;

  if (!(b > chart.bElastic())) {
    return elasticA(b, interp1(curves, t, chart.moduli, curveValue, 0, 0));
  }

  float tops[kChartCurveCapacity];
  for (short k = 0; k < curves; ++k) tops[k] = chart.row(k)[points - 1];
  if (b > interp1(curves, t, tops, curveValue, 0, 0)) return aMax;
  if (!logValuesPositive(chart) || !(b > 0.0f)) return kChartFailure;

  // The two curves that bracket the curve value; the clamps above guarantee a k.
  short k = 1;
  while (k < curves - 1 && !(t[k] >= curveValue)) ++k;
  const float aLowCurve = interp1(points, chart.row(k - 1), chart.aGrid, b, 1, 1);
  if (curveValue == t[k - 1]) return finiteOrFailure(aLowCurve);
  float aHighCurve;
  if (b >= tops[k]) {
    aHighCurve = aMax;
  } else {
    aHighCurve = interp1(points, chart.row(k), chart.aGrid, b, 1, 1);
    if (curveValue == t[k]) return finiteOrFailure(aHighCurve);
  }
  float aLow = aLowCurve;
  if (!(static_cast<double>(aLow) >= kMinA)) aLow = static_cast<float>(kMinA);
  float aHigh = aHighCurve > aMax ? aMax : aHighCurve;
  if (!(aHigh > 0.0f) || !std::isfinite(aLow) || !std::isfinite(aHigh)) return kChartFailure;

  // Eleven samples of the chart's B from the lower-curve A to the upper-curve A, each made
  // from the one before, then A read back from them at b.
  const bool across = isAcrossCurveChart(path, curveValue, true);
  const long double step =
      kScanStep * (static_cast<long double>(std::log10(double{aHigh})) - std::log10(double{aLow}));
  float as[kScanSamples];
  float bs[kScanSamples];
  as[0] = aLow;
  for (int i = 0; i < kScanSamples; ++i) {
    bs[i] = across
                ? interpCurves(points, curves, chart.aGrid, t, chart.bTable, as[i], curveValue)
                : interp2(points, curves, chart.aGrid, t, chart.bTable, as[i], curveValue, 1, 0, 1);
    if (i + 1 < kScanSamples) {
      const long double next = std::log10(static_cast<double>(as[i])) + step;
      as[i + 1] = static_cast<float>(std::pow(10.0, static_cast<double>(next)));
    }
  }
  float a = interp1(kScanSamples, bs, as, b, 1, 1);
  if (a > aMax) a = aMax;
  return finiteOrFailure(a);
}

float factorAFromB(const char* path, float curveValue, float b, short language,
                   const AVariant& variant) {
  if (isCopperChart(path)) return copperA(path, curveValue, b, language, variant);
  return generalA(path, curveValue, b, language, variant);
}

}  // namespace

float chartA(const char* path, float curveValue, float b, short language) {
  return factorAFromB(path, curveValue, b, language, kStandardA);
}

float chartANickel(const char* path, float curveValue, float b, short language) {
  return factorAFromB(path, curveValue, b, language, kNickelA);
}

}  // namespace vesdoc::material
