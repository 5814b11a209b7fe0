// Curves of the look-up: the bounded form of interpLinear used on record fields, and the
// modulus and expansion curves of EM.db and alpe.db.
#ifndef VESDOC_MATERIAL_MATERIAL_CURVES_H_
#define VESDOC_MATERIAL_MATERIAL_CURVES_H_

#include <string>

#include "material/material_records.h"

namespace vesdoc::material {

// The curves give the modulus in 1000 MPa and the expansion coefficient in 1e-6 per degree C.
inline constexpr float kModulusScale = 1000.0f;
inline constexpr double kExpansionScale = 0.000001;

// Piecewise-linear y at x over count points (xs ascending). Below xs[0] the first segment is
// extended; above xs[count - 1] the segment to slot count is used, which the caller supplies.
// count 1 gives ys[0]; count 0 or less gives 0.
float interpLinear(short count, const float* xs, const float* ys, float x);

// interpLinear over n points of arrays that hold `slots` entries: where the segment after the
// last point would need a slot that is not there, the value of the last point is taken.
float interpolateWithin(int n, const float* xs, const float* ys, float x, int slots);

// Curve `number` of a curve file (EM.db, alpe.db); false when the file or the curve is missing.
bool readCurve(const std::string& path, int number, CurveRecord* out);

// A curve file's curve at temperature: its first count points (count truncated, at most 20),
// the temperature raised to the first point. withUpperLimit: above the twentieth temperature
// the curve gives 0. A curve without points gives 0.
float evaluateCurve(const CurveRecord& curve, float temperature, bool withUpperLimit);

// Materials whose expansion above kHotExpansionFrom degrees C follows the curve
// kHotCurveShift numbers on; and a record curve that alpe.db keeps under another number.
inline constexpr int kHotExpansionFirst = 250;
inline constexpr int kHotExpansionLast = 277;
inline constexpr float kHotExpansionFrom = 425.0f;
inline constexpr int kHotCurveShift = 11;
inline constexpr int kRelocatedCurve = 25;
inline constexpr int kRelocatedCurveNumber = 34;

// The curve number in alpe.db for an expansion curve number k of a record.
inline int expansionCurveNumber(int k, int materialIndex, float temperature) {
  if (materialIndex >= kHotExpansionFirst && materialIndex <= kHotExpansionLast &&
      temperature > kHotExpansionFrom) {
    return k + kHotCurveShift;
  }
  if (k == kRelocatedCurve) return kRelocatedCurveNumber;
  return k;
}

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_MATERIAL_CURVES_H_
