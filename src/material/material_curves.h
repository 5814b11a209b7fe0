// Curves of the look-up: the bounded form of interpLinear used on record fields, and the
// modulus and expansion curves of EM.db and alpe.db.
#ifndef VESDOC_MATERIAL_MATERIAL_CURVES_H_
#define VESDOC_MATERIAL_MATERIAL_CURVES_H_

#include <string>

#include "material/material_records.h"

namespace vesdoc::material {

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

// The curve number in alpe.db for an expansion curve number k of a record.
inline int expansionCurveNumber(int k, int materialIndex, float temperature) {
  if (materialIndex >= 250 && materialIndex <= 277 && temperature > 425.0f) return k + 11;
  if (k == 25) return 34;
  return k;
}

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_MATERIAL_CURVES_H_
