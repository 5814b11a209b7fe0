// Factor A from factor B on a B chart, read backwards.
#ifndef VESDOC_MATERIAL_FACTOR_A_H_
#define VESDOC_MATERIAL_FACTOR_A_H_

namespace vesdoc::material {

// A at which the chart at path reaches b for the curve value, every family but the nickel
// alloys. language 1 writes English texts, anything else Chinese.
// Returns kChartFailure (1.0) when the chart cannot be read (as for chartB), when a value that
// is interpolated in log10 is zero or negative, and when the curve value lies above the top
// curve; the last also appends an exceed line to the chart message file.
float chartA(const char* path, float curveValue, float b, short language);

// The same for the nickel-alloy charts: up to 23 points and 9 curves, no yield-parameter clamp.
float chartANickel(const char* path, float curveValue, float b, short language);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_FACTOR_A_H_
