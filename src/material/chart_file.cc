#include "material/chart_file.h"

#include <cmath>

#include "platform/text_file.h"

namespace vesdoc::material {
namespace {

bool countsFit(short points, short curves, short wantPoints, short wantCurves,
               ChartCapacity capacity) {
  if (wantPoints > 0 || wantCurves > 0) {
    if (points != wantPoints || curves != wantCurves) return false;
  } else if (points < kChartMinPoints || curves < kChartMinCurves) {
    return false;
  }
  // The arrays are sized for the largest capacity; a smaller one is the chart function's own.
  return points <= capacity.points && curves <= capacity.curves && points <= kChartPointCapacity &&
         curves <= kChartCurveCapacity;
}

}  // namespace

bool readChart(const char* path, short pointCount, short curveCount, ChartCapacity capacity,
               ChartArrays& chart) {
  platform::TextInput in(path);
  if (!in.is_open()) return false;
  short points = 0;
  short curves = 0;
  if (!(in >> points >> curves)) return false;
  if (!countsFit(points, curves, pointCount, curveCount, capacity)) return false;
  chart.pointCount = points;
  chart.curveCount = curves;
  for (float& v : chart.header) {
    if (!(in >> v)) return false;
  }
  for (int i = 0; i < points; ++i) {
    if (!(in >> chart.aGrid[i])) return false;
  }
  for (int k = 0; k < curves; ++k) {
    if (!(in >> chart.curveValues[k] >> chart.moduli[k])) return false;
    for (int i = 0; i < points; ++i) {
      if (!(in >> chart.bTable[k * points + i])) return false;
    }
  }
  return true;
}

bool logValuesPositive(const ChartArrays& chart) {
  for (int i = 0; i < chart.pointCount; ++i) {
    if (!(chart.aGrid[i] > 0.0f)) return false;
  }
  for (int i = 0; i < chart.pointCount * chart.curveCount; ++i) {
    if (!(chart.bTable[i] > 0.0f)) return false;
  }
  return true;
}

float finiteOrFailure(float v) { return std::isfinite(v) ? v : kChartFailure; }

}  // namespace vesdoc::material
