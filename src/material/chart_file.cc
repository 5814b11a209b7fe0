#include "material/chart_file.h"

#include <cmath>
#include <cstdio>

#include "material/number_scanner.h"
#include "platform/text_file.h"

namespace vesdoc::material {
namespace {

bool countsFit(short points, short curves, short wantPoints, short wantCurves,
               ChartCapacity capacity) {
  // One positive count is enough to demand an exact match of both, so a caller passes either two
  // positive counts or two zeros.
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
  // The bytes as they are, straight into the scanner's blocks: no text layer between. A read
  // error ends the numbers, so the chart does not read.
  platform::FilePtr file = platform::OpenBinary(path, platform::OpenMode::kRead);
  if (!file) return false;
  NumberScanner numbers([f = file.get()](char* out, std::size_t n) {
    std::size_t got = 0;
    return f->Read(out, n, &got) ? got : std::size_t{0};
  });
  short points = 0;
  short curves = 0;
  if (!numbers.readShort(points) || !numbers.readShort(curves)) return false;
  if (!countsFit(points, curves, pointCount, curveCount, capacity)) return false;
  chart.pointCount = points;
  chart.curveCount = curves;
  for (float& v : chart.header) numbers.readFloat(v);
  for (int i = 0; i < points; ++i) numbers.readFloat(chart.aGrid[i]);
  for (int k = 0; k < curves; ++k) {
    numbers.readFloat(chart.curveValues[k]);
    numbers.readFloat(chart.moduli[k]);
    for (int i = 0; i < points; ++i) numbers.readFloat(chart.bTable[k * points + i]);
  }
  return numbers.good();
}

bool logValuesPositive(const ChartArrays& chart) {
  for (int i = 0; i < chart.pointCount; ++i) {
    // The negated comparison makes a NaN fail too.
    if (!(chart.aGrid[i] > 0.0f)) return false;
  }
  for (int i = 0; i < chart.pointCount * chart.curveCount; ++i) {
    if (!(chart.bTable[i] > 0.0f)) return false;
  }
  return true;
}

float finiteOrFailure(float v) { return std::isfinite(v) ? v : kChartFailure; }

}  // namespace vesdoc::material
