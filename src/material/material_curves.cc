#include "material/material_curves.h"

#include "material/record_file.h"

namespace vesdoc::material {

float interpolateWithin(int n, const float* xs, const float* ys, float x, int slots) {
  if (n <= 0) return 0.0f;
  if (n == 1) return ys[0];
  int i = n - 1;
  for (int k = 0; k <= n - 2; ++k) {
    if (x <= xs[k + 1]) {
      i = k;
      break;
    }
  }
  // No slot after the last point: above it the curve keeps that point's value.
  if (i + 1 >= slots) return ys[n - 1];

  const float t = static_cast<float>((static_cast<double>(x) - xs[i]) /
                                     (static_cast<double>(xs[i + 1]) - xs[i]));
  return static_cast<float>(ys[i] + (static_cast<double>(ys[i + 1]) - ys[i]) * t);
}

float interpLinear(short count, const float* xs, const float* ys, float x) {
  // With two or more points, an x above the last one uses entry count, so both arrays must hold
  // count + 1 entries.
  return interpolateWithin(count, xs, ys, x, count + 1);
}

bool readCurve(const std::string& path, int number, CurveRecord* out) {
  if (number < 1) return false;
  RecordFile file(path);
  unsigned char bytes[kCurveRecordBytes];
  if (!file.read(number - 1L, sizeof bytes, bytes)) return false;
  *out = decodeCurveRecord(bytes);
  return true;
}

float evaluateCurve(const CurveRecord& curve, float temperature, bool withUpperLimit) {
  // Counts are stored as floats; anything that is not at least one point is no curve.
  if (!(curve.count >= 1.0f)) return 0.0f;
  // A count above the stored points counts as all of them.
  const int c =
      curve.count >= kCurveTemperatures ? kCurveTemperatures : static_cast<int>(curve.count);
  float t = temperature;
  if (t < curve.temperatures[0]) t = curve.temperatures[0];
  if (withUpperLimit && t > curve.temperatures[kCurveTemperatures - 1]) return 0.0f;
  return interpolateWithin(c, curve.temperatures, curve.values, t, kCurveTemperatures);
}

}  // namespace vesdoc::material
