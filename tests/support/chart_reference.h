// Chart arithmetic written out step by step for the tests' expected values: the logarithms and
// powers of ten in double precision, every logarithm, weight, sum and result rounded to float.
// The segment is given by the test, not searched.
#ifndef VESDOC_TESTS_SUPPORT_CHART_REFERENCE_H_
#define VESDOC_TESTS_SUPPORT_CHART_REFERENCE_H_

#include <cmath>

namespace vesdoc::testing::ref {

inline float lg(float v) { return static_cast<float>(std::log10(static_cast<double>(v))); }
inline float pow10(float v) { return static_cast<float>(std::pow(10.0, static_cast<double>(v))); }

// y at x on the line through (x0, y0) and (x1, y1).
inline float linear(float x, float x0, float x1, float y0, float y1) {
  const float w0 = (x - x1) / (x0 - x1);
  const float w1 = (x - x0) / (x1 - x0);
  return w0 * y0 + w1 * y1;
}

// The same with log10 on both axes.
inline float logLog(float x, float x0, float x1, float y0, float y1) {
  return pow10(linear(lg(x), lg(x0), lg(x1), lg(y0), lg(y1)));
}

// log10 B bilinear in log10 A and the curve value t over one cell: b[t][a] are the B values at
// (a0 or a1, t0 or t1).
inline float cell(float a, float a0, float a1, float t, float t0, float t1, const float b[2][2]) {
  const float x = lg(a), x0 = lg(a0), x1 = lg(a1);
  const float wx[2] = {(x - x1) / (x0 - x1), (x - x0) / (x1 - x0)};
  const float wt[2] = {(t - t1) / (t0 - t1), (t - t0) / (t1 - t0)};
  float sum = 0.0f;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) sum = sum + wx[i] * wt[j] * lg(b[j][i]);
  }
  return pow10(sum);
}

// Across two curves: B on each (bLow at tLow, bHigh at tHigh), log10 B linear in t.
inline float across(float bLow, float bHigh, float tLow, float tHigh, float t) {
  const float l0 = lg(bLow), l1 = lg(bHigh);
  return pow10(l0 - (l0 - l1) * (tLow - t) / (tLow - tHigh));
}

}  // namespace vesdoc::testing::ref

#endif  // VESDOC_TESTS_SUPPORT_CHART_REFERENCE_H_
