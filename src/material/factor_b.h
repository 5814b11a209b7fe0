// Factor B from factor A on a B chart.
#ifndef VESDOC_MATERIAL_FACTOR_B_H_
#define VESDOC_MATERIAL_FACTOR_B_H_

namespace vesdoc::material {

// B at factor a on the chart at path for the curve value (design temperature, or the
// room-temperature yield strength on a yield-parameter chart), every family but the nickel
// alloys. language 1 writes English texts, anything else Chinese.
// Returns kChartFailure (1.0) when the chart cannot be read (missing, truncated, counts below
// the minimums or beyond 23 points and 6 curves, a copper chart other than 14 points and one
// curve), when it holds a zero or negative A or B value, and when the curve value lies above
// the top curve; the last also appends an exceed line to the chart message file.
float chartB(const char* path, float a, float curveValue, short language);

// The same for the nickel-alloy charts: up to 24 points and 9 curves, no yield-parameter
// clamp, B between curves always across the two bracketing curves.
float chartBNickel(const char* path, float a, float curveValue, short language);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_FACTOR_B_H_
