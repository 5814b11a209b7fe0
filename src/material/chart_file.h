// Chart files: the B charts of the external-pressure calculation, one text file a chart, read
// anew on every call (nothing is cached, so a changed file is seen by the next call).
//
// Layout, numbers separated by any white space, read by formatted extraction:
//   pointCount curveCount (16-bit), aMax, an unused value, bElastic, pointCount A values,
//   then for each curve: curve value, elastic modulus, pointCount B values.
// Whatever follows the last B value is not read.
#ifndef VESDOC_MATERIAL_CHART_FILE_H_
#define VESDOC_MATERIAL_CHART_FILE_H_

namespace vesdoc::material {

// The value with which the chart functions (and factor A from the geometry table) report
// failure. A computed value that happens to be 1.0 reads as a failure to the callers too.
inline constexpr float kChartFailure = 1.0f;

inline constexpr int kChartHeaderCount = 3;
// The largest arrays of any chart function (factor B of the nickel alloys).
inline constexpr int kChartPointCapacity = 24;
inline constexpr int kChartCurveCapacity = 9;
// Every chart but a copper chart has at least two points and two curves.
inline constexpr short kChartMinPoints = 2;
inline constexpr short kChartMinCurves = 2;
// A copper chart is always used as one curve of 14 points.
inline constexpr short kCopperPoints = 14;
inline constexpr short kCopperCurves = 1;

// How many points and curves a chart function can hold.
struct ChartCapacity {
  short points;
  short curves;
};
inline constexpr ChartCapacity kChartCapacity{23, 6};    // chartB, chartA
inline constexpr ChartCapacity kNickelBCapacity{24, 9};  // chartBNickel
inline constexpr ChartCapacity kNickelACapacity{23, 9};  // chartANickel

// The arrays of one chart, owned by the calling chart function.
struct ChartArrays {
  // The counts read from the file.
  short pointCount = 0;
  short curveCount = 0;
  float header[kChartHeaderCount] = {};  // aMax, unused, bElastic
  float aGrid[kChartPointCapacity] = {};
  float curveValues[kChartCurveCapacity] = {};
  float moduli[kChartCurveCapacity] = {};
  // B of curve k at point i is bTable[k * pointCount + i].
  float bTable[kChartPointCapacity * kChartCurveCapacity] = {};

  float aMax() const { return header[0]; }
  float bElastic() const { return header[2]; }
  const float* row(int k) const { return bTable + k * pointCount; }
};

// Reads the chart file at path into chart. pointCount and curveCount are the counts the
// caller works with: when positive, the file must hold exactly these (14 and 1 for a copper
// chart); when 0, the file's own counts are taken, and they must be at least kChartMinPoints
// and kChartMinCurves. Either way they must fit capacity.
// False when the file cannot be opened, a number is missing or unreadable (a truncated file,
// a count beyond 16 bits), or the counts break the rules above: such a file is unreadable, the
// caller returns kChartFailure, and no array is ever written past its capacity. On false the
// arrays hold what was read up to the failure.
bool readChart(const char* path, short pointCount, short curveCount, ChartCapacity capacity,
               ChartArrays& chart);

// True when every A and B value of the chart is positive, as its log10 axes need. The chart
// functions give kChartFailure where they would take the logarithm of a chart that fails this.
bool logValuesPositive(const ChartArrays& chart);

// v, or kChartFailure when v is infinite or NaN (an overflow of an extreme chart): no NaN or
// infinity goes back to the host.
float finiteOrFailure(float v);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_CHART_FILE_H_
