// Interpolation over chart grids, on linear or log10 axes. Chart values are 32-bit floats;
// logarithms and powers of ten are taken in double precision and every logarithm, weight, sum
// and result is rounded to a 32-bit float, so results are the same on every build.
#ifndef VESDOC_MATERIAL_CHART_INTERPOLATION_H_
#define VESDOC_MATERIAL_CHART_INTERPOLATION_H_

namespace vesdoc::material {

// The segment [i, i+1] of an ascending grid of count (>= 2) values that v falls in: the first
// k = 1 .. count-2 with v <= grid[k] gives i = k-1, otherwise the last segment. Values below or
// above the grid fall in the end segments (the interpolation extrapolates); a NaN falls in the
// last one. Compares the values themselves, before any logarithm.
short findSegment(short count, const float* grid, float v);

// y at x over count points (xGrid[i], yGrid[i]). A flag of 1 interpolates that axis in log10,
// any other value linearly. Two equal neighbouring x values give the y of the first.
// Gives kChartFailure for a count below 2, or for a zero, negative or NaN value on a log axis
// (x or the segment's grid values), so no NaN comes out of a logarithm.
float interp1(short count, const float* xGrid, const float* yGrid, float x, short logX, short logY);

// The value at (x, t) of a table of countX x countT values stored row by row along t: the value
// at xGrid[i], tGrid[j] is values[j * countX + i]. Flags as for interp1. Equal neighbouring grid
// values put the whole weight on the first of the two; counts below 2 and non-positive values
// on a log axis give kChartFailure.
float interp2(short countX, short countT, const float* xGrid, const float* tGrid,
              const float* values, float x, float t, short logX, short logT, short logValue);

// Factor B at factor A a for a curve value c between the first and the last curve value: B is
// read log-log on the two curves that bracket c, then log10 B is interpolated linearly in the
// curve value. Two equal bracketing curve values give B on the lower curve. Counts below 2, a
// c above every curve value, and non-positive values on a log axis give kChartFailure.
float interpCurves(short pointCount, short curveCount, const float* aGrid, const float* curveValues,
                   const float* bTable, float a, float c);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_CHART_INTERPOLATION_H_
