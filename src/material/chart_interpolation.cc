/*
 * Reads values off chart grids in one or two directions. Each function first picks a segment on
 * the raw grid values, then converts the chosen ends to log10 where asked, weights them linearly
 * and raises ten to the result if the values were logarithms. interpCurves builds on interp2,
 * calling it once for each bracketing curve. Nothing is kept between calls.
 */
#include "material/chart_interpolation.h"

#include <cmath>

#include "material/chart_file.h"

namespace vesdoc::material {
namespace {

bool positive(float v) { return v > 0.0f; }  // false for NaN too

float lg(float v) { return static_cast<float>(std::log10(static_cast<double>(v))); }
float pow10(float v) { return static_cast<float>(std::pow(10.0, static_cast<double>(v))); }

// The weights (w0, w1) of the two ends of a segment at v. Equal ends put the whole weight on
// the first end, as interp1 takes the first point's value there.
void weights(float v, float v0, float v1, float& w0, float& w1) {
  if (v0 == v1) {
    w0 = 1.0f;
    w1 = 0.0f;
    return;
  }
  // The weights add up to 1 and may leave 0..1: for ends 10 and 20, v = 15 gives 0.5 and 0.5,
  // while v = 25 gives -0.5 and 1.5, which extends the line.
  w0 = (v - v1) / (v0 - v1);
  w1 = (v - v0) / (v1 - v0);
}

}  // namespace

short findSegment(short count, const float* grid, float v) {
  // The first and last grid values are never compared. With 10, 20, 30, 40, v = 20 gives segment 0
  // and v = 35 gives segment 2; two points always give 0.
  for (short k = 1; k <= count - 2; ++k) {
    if (v <= grid[k]) return k - 1;
  }
  return count - 2;
}

float interp1(short count, const float* xGrid, const float* yGrid, float x, short logX,
              short logY) {
  if (count < 2) return kChartFailure;
  const short i = findSegment(count, xGrid, x);
  float x0 = xGrid[i];
  float x1 = xGrid[i + 1];
  float y0 = yGrid[i];
  float y1 = yGrid[i + 1];
  if (logX == 1) {
    if (!positive(x) || !positive(x0) || !positive(x1)) return kChartFailure;
    x = lg(x);
    x0 = lg(x0);
    x1 = lg(x1);
  }
  if (logY == 1) {
    if (!positive(y0) || !positive(y1)) return kChartFailure;
    y0 = lg(y0);
    y1 = lg(y1);
  }
  float r;
  // Equal ends would divide by zero below.
  if (x0 == x1) {
    r = y0;
  } else {
    const float w0 = (x - x1) / (x0 - x1);
    const float w1 = (x - x0) / (x1 - x0);
    r = w0 * y0 + w1 * y1;
  }
  return logY == 1 ? pow10(r) : r;
}

float interp2(short countX, short countT, const float* xGrid, const float* tGrid,
              const float* values, float x, float t, short logX, short logT, short logValue) {
  if (countX < 2 || countT < 2) return kChartFailure;
  const short i = findSegment(countX, xGrid, x);
  const short j = findSegment(countT, tGrid, t);
  float x0 = xGrid[i];
  float x1 = xGrid[i + 1];
  float t0 = tGrid[j];
  float t1 = tGrid[j + 1];
  if (logX == 1) {
    if (!positive(x) || !positive(x0) || !positive(x1)) return kChartFailure;
    x = lg(x);
    x0 = lg(x0);
    x1 = lg(x1);
  }
  if (logT == 1) {
    if (!positive(t) || !positive(t0) || !positive(t1)) return kChartFailure;
    t = lg(t);
    t0 = lg(t0);
    t1 = lg(t1);
  }
  float wx[2];
  float wt[2];
  weights(x, x0, x1, wx[0], wx[1]);
  weights(t, t0, t1, wt[0], wt[1]);
  float sum = 0.0f;
  for (int b = 0; b < 2; ++b) {
    for (int a = 0; a < 2; ++a) {
      // The four corners lie on two neighbouring rows: with countX = 3, i = 0 and j = 1 they are
      // values 3, 4, 6 and 7. On a log axis each must be positive, even one whose weight is zero.
      float v = values[(j + b) * countX + i + a];
      if (logValue == 1) {
        if (!positive(v)) return kChartFailure;
        v = lg(v);
      }
      sum = sum + wx[a] * wt[b] * v;
    }
  }
  return logValue == 1 ? pow10(sum) : sum;
}

float interpCurves(short pointCount, short curveCount, const float* aGrid, const float* curveValues,
                   const float* bTable, float a, float c) {
  if (pointCount < 2 || curveCount < 2) return kChartFailure;
  short k = 1;
  while (k < curveCount && !(c <= curveValues[k])) ++k;
  // A NaN also ends here, since it fails each comparison. A c below the first curve value stops at
  // k = 1 and is extrapolated from the first two curves.
  if (k == curveCount) return kChartFailure;
  const float tLow = curveValues[k - 1];
  const float tHigh = curveValues[k];
  // At an exact curve value one curve gets weight 1 and the other 0, so this reads B on that curve
  // alone.
  const float bLow = interp2(pointCount, curveCount, aGrid, curveValues, bTable, a, tLow, 1, 0, 1);
  const float bHigh =
      interp2(pointCount, curveCount, aGrid, curveValues, bTable, a, tHigh, 1, 0, 1);
  if (!positive(bLow) || !positive(bHigh)) return kChartFailure;
  const float l0 = lg(bLow);
  const float l1 = lg(bHigh);
  if (tLow == tHigh) return pow10(l0);
  // With B = 100 at curve value 100 and B = 10 at 200, c = 150 gives r = 2 - 1 * 0.5 = 1.5, so B
  // is about 31.6.
  const float r = l0 - (l0 - l1) * (tLow - c) / (tLow - tHigh);
  return pow10(r);
}

}  // namespace vesdoc::material
